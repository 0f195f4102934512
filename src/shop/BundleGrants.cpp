/*
 * Turns a purchase key into what the player bought. GetPurchasedItem looks the key up in kOffers,
 * lets GrantSpecialty apply effects particular to the bundle, then hands out the items, chests and
 * gems listed in the offer, closes its slot and plays a sound.
 */
#include "heroes/HeroFunctions.h"
#include "platform/engine/Fault.h"
#include "progression/InventoryItems.h"
#include "progression/ItemBonus.h"
#include "shop/AudioManager.h"
#include "shop/Shop.h"
#include "state/BackendAuthentication.h"
#include "state/PlayerStats.h"

namespace {

// What a bundle does beyond handing out items, gems and chests.
void GrantSpecialty(Shop::Bundle bundle, PlayerStats& stats) {
  using enum Shop::Bundle;
  switch (bundle) {
    // Falls through, so this bundle also closes the income slot and refreshes the idle cash.
    case DoubleIncome: ItemBonus::gvPremiumDoubleCash = 3; [[fallthrough]];
    case DoubleIdleIncome: stats.gvActiveBundles[kIncomeSlot] = false; return stats.SetIdleCash();
    case NewPlayerBundle: return The<HeroFunctions>()->NewPlayersBundleHero();
    case LegendaryHeroBundle: return The<HeroFunctions>()->LegendaryBundleHero();
    case RemoveAds: stats.gvIsNoAdsActive = true; return stats.SetNoAdsState();
    case EventLegendaryHeroBundle:
      // The flag is set before the call that refreshes the state depending on it.
      stats.gvIsEventStarterBundleBought = true;
      stats.SetEventStarterBundle();
      return The<HeroFunctions>()->EventLegendaryHeroBundle();
    case EventSpecialBundle:
      ++stats.gvEventBundleFactor;
      The<Shop>()->SetEventBundleFactor();
      return stats.ApplyNewBonuses();
    default: return;
  }
}

}  // namespace

void BackendAuthentication::GetPurchasedItem(std::string_view key) {
  Run(BackendSaveAfterPurchase());
  const auto offer = std::ranges::find(kOffers, key, &Offer::key);
  // An unknown or empty key grants nothing, but the save has been requested by then.
  if (key.empty() || offer == kOffers.end()) return;

  PlayerStats& stats = *The<PlayerStats>();
  // An offer's position in kOffers is its Bundle value: the third entry becomes value 2.
  // Reordering either list alone would grant the wrong specialty.
  GrantSpecialty(static_cast<Shop::Bundle>(offer - kOffers.begin()), stats);
  for (int item = 0; item < offer->items; ++item) The<InventoryItems>()->GetNewItem(offer->item);
  if (offer->chest > 0) stats.AddChests(offer->chest);
  stats.AddSuperCash(offer->gems);
  stats.AddSuperCash(offer->mainGems, true);
  if (offer->slot != kNoSlot) stats.gvActiveBundles[offer->slot] = false;
  The<AudioManager>()->PlaySound(offer->name.starts_with("SuperCash") ? Sound::Gems : Sound::Fanfare);
  Log(std::string("You've just bought ") + offer->logName + "! Have fun");
}
