/*
 * Decides on what terms each chest can be had and carries out the press on its button. The buttons
 * and OpenChest both ask TermsOf, so what is shown and what happens agree. Held and bought chests
 * go straight to SetChestOpening; one for a video gets there through GetVideoChest once the reward
 * is due.
 */
#include "progression/ChestManager.h"

#include "platform/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "progression/ChestOpening.h"
#include "progression/Chests.h"
#include "shop/AdPlacements.h"
#include "shop/AudioManager.h"
#include "shop/Shop.h"
#include "shop/effects/Bounce.h"
#include "state/PlayerStats.h"

namespace {

int Held(int chest) { return GameState::gvChestArray[chest - 1]; }

}  // namespace

OfferButton::Terms ChestManager::TermsOf(int chest) {
  // Stock goes first for every kind, so no gems or video are asked for while a chest is held.
  if (Held(chest) > 0) return {Tr("free") + " x" + std::to_string(Held(chest))};
  if (chest != kCommonChest) return OfferButton::ForGems(KindOfChest(chest).price);
  if (gvIsChestVideoAvailable) return {.words = Tr("openNow"), .forVideo = true};
  return {.words = Tr("notReady"), .due = false};
}

void ChestManager::OpenChest(int chest) {
  const OfferButton::Terms terms = TermsOf(chest);
  if (!terms.due) return;
  if (terms.forGems) playerStats->AddSuperCash(-KindOfChest(chest).price, true);
  if (terms.forGems || terms.forVideo) audioManager->PlaySound(Sound::ChestBought);
  terms.forVideo ? playerStats->WatchAd(ad::kFreeChest) : SetChestOpening(chest);
}

void ChestManager::SetChestOpening(int chest) {
  chestOpening->node().Hide().Show();  // From its beginning.
  chestOpening->OpenChest(chest);
  SetChests(chest);
}

void ChestManager::GetVideoChest() {
  // Clearing the flag first makes a second call for the same reward return empty-handed, and lets
  // the terms redrawn below no longer offer the video.
  if (!std::exchange(gvIsChestVideoAvailable, false)) return;
  // Into the stock first, or the opening would take a free chest that arrived during the video.
  playerStats->AddChests(kCommonChest);
  SetChestOpening(kCommonChest);
  playerStats->RvFinishEvent("free_Chest");
}

void ChestManager::SetChests(int chest) {
  The<Shop>()->ShowGems();  // And with them the terms of every chest.
  if (Held(chest) > 0 && GameState::gvFarmNumberArray[0] > 3) {
    for (const Shelf& shelf : shelves) shelf.shopScroll->ScrollTo(shelf.buttons.back().button->node().Parent());
  }
  playerStats->CheckChestAvailability();
  NaviIconBounce& shopIcon = *playerStats->shopNaviIconBounce;
  // The bounce ends only when no kind of chest is left in stock.
  if (shopIcon.IsLive() && std::ranges::max(GameState::gvChestArray) == 0) shopIcon.SetStartPosition();
}

void ChestManager::SetAllChests() {
  // Has to come before the loop, because SetChests may scroll down to the chests again.
  for (const Shelf& shelf : shelves) shelf.shopScroll->ScrollToTop();
  for (int chest = kCommonChest; chest <= kLegendaryChest; ++chest) SetChests(chest);
}

void ChestManager::ShowTerms() {
  for (const Shelf& shelf : shelves) {
    for (int chest = kCommonChest; chest <= kLegendaryChest; ++chest) shelf.buttons[chest - 1].Show(TermsOf(chest));
    // The common chest has two buttons with the same terms, of which exactly one is active:
    // VideoButton while the video is on offer, the ordinary one while a chest is held or awaited.
    const OfferButton::Terms common = TermsOf(kCommonChest);
    shelf.VideoButton.Show(common);
    shelf.VideoButton.button->node().SetActive(common.forVideo);
    shelf.buttons.front().button->node().SetActive(!common.forVideo);
  }
}
