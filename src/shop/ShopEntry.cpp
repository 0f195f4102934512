/*
 * Opens the shop of the side that the player is on, restocks it, and decides when the ways into it
 * appear.
 */
#include "platform/ui/Screen.h"
#include "shop/Shop.h"
#include "state/PlayerStats.h"

void PlayerStats::OpenShop() {
  ScreenNamed(IsEventArea() ? "EventShop" : "Shop").Show();
  The<Shop>()->Restock();
}

void PlayerStats::SetTopShopButtonsActive() {
  // FinishTutorial sets this flag before it calls here.
  if (!gvIsTutorialDone) return;
  for (const Ref<Node>& button : {ShopBtnIdleCash, ShopBtnCash, ShopBtnSuperCash}) button->Show();
}

void PlayerStats::SetEventStarterBundle() {
  EventStarterBundle->SetActive(IsEventArea() && !gvIsEventStarterBundleBought);
}
