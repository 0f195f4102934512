#include "platform/ui/Screen.h"
#include "shop/Shop.h"
#include "state/PlayerStats.h"

void PlayerStats::OpenShop() {
  ScreenNamed(IsEventArea() ? "EventShop" : "Shop").Show();
  The<Shop>()->Restock();
}

void PlayerStats::SetEventStarterBundle() {
  EventStarterBundle->SetActive(IsEventArea() && !gvIsEventStarterBundleBought);
}
