/*
 * Hands out the offers of kOffers, for gems or for nothing. SetBundle picks an offer, notes its
 * name and opens the dialog; BuyBundle finds the offer again by that name, checks its terms and
 * carries it out. IsOnSale decides for the shelves whether an offer is open, and for offers other
 * than lone chests it also limits the buy button and the purchase.
 */
#include "shop/Shop.h"

#include <cmath>

#include "platform/Platform.h"
#include "platform/ui/Text.h"
#include "progression/ChestManager.h"
#include "progression/ChestTimer.h"
#include "progression/InventoryItems.h"
#include "progression/ItemBonus.h"
#include "progression/ItemInventory.h"
#include "shop/AudioManager.h"
#include "shop/BundleTimer.h"
#include "state/BackendAuthentication.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

namespace {

using State = GameState;

// With this many the event's income is as large as the economy's numbers can bear.
constexpr int kMostSpecialBundles = 100;

OfferButton::Terms TermsOf(const Offer& offer) {
  if (IsChest(offer)) return ChestManager::TermsOf(offer.chest);
  OfferButton::Terms terms = offer.price > 0 ? OfferButton::ForGems(offer.price) : OfferButton::Terms{Tr("shopTake")};
  // Enough gems are not sufficient: an offer that is off sale stays barred whatever the player
  // holds.
  terms.due &= Shop::IsOnSale(offer);
  return terms;
}

// Relies on the three items being consecutive rows: the first is 4, so the labels show 4, 5 and 6.
void ShowInstantCash(const Refs<Text, 3>& labels) {
  const int first = Shop::OfferOf(Shop::Bundle::InstantCash1).item;
  for (int i = 0; i < std::ssize(labels); ++i) labels[i]->Set(Shop::InstantCashText(first + i));
}

}  // namespace

// Offers are told apart by address, so pass an element of kOffers and not a copy.
bool Shop::IsOnSale(const Offer& offer) {
  if (&offer == &OfferOf(Bundle::BoosterBundle) || (offer.eventOnly && !State::IsEventArea())) return false;
  if (&offer == &OfferOf(Bundle::EventLegendaryHeroBundle)) return !State::gvIsEventStarterBundleBought;
  if (&offer == &OfferOf(Bundle::EventSpecialBundle)) return State::gvEventBundleFactor < kMostSpecialBundles;
  // This slot goes by its timer and not by gvActiveBundles.
  if (offer.slot == kNewPlayerSlot) return BundleTimer::ProveOffer();
  return offer.slot == kNoSlot || State::gvActiveBundles[offer.slot];
}

std::string Shop::InstantCashText(int item) {
  const int seconds = ItemBonus::kItems[item][ItemColumn::Minutes] * kMinute;
  return Formulas::FormatNumbers(DisplayInstantInventory::GoldFor(seconds));
}

std::string Shop::EventFactorText(int further) {
  // Each special bundle triples the factor: after two, a further 0 gives x9 and a further 1 gives
  // x27. Plain digits last up to 3^14, or 4782969; 3^15 passes the limit of 1e7 and is shortened.
  const double factor = std::pow(3.0, State::gvEventBundleFactor + further);
  return "x" + (factor < 1e7 ? std::to_string(std::lround(factor)) : Formulas::FormatNumbers(factor));
}

void Shop::SetBundle(int n) {
  // Counts from 1, so 6 selects InstantCash1. A number out of range keeps the previous choice.
  if (n >= 1 && n <= static_cast<int>(Bundle::Count)) CurrentBundle = static_cast<Bundle>(n - 1);
  const Offer& offer = OfferOf(CurrentBundle);
  purchaseBundle = offer.name;
  if (CurrentBundle == Bundle::BoosterBundle) return;
  // Chests share one title; other offers without a key carry plain words, and those with one carry
  // a key of the language table.
  bundle_title->Set(IsChest(offer) ? Key("chests") : offer.key.empty() ? Words(offer.title) : Key(offer.title));
  showDetails(offer);
  ProveSuperCash();
  dialog->Show();
}

void Shop::ProveSuperCash() { buyBundle.Show(TermsOf(OfferOf(CurrentBundle))); }

void Shop::BuyBundle() {
  // Goes by name and not by CurrentBundle, because the gem packs have no Bundle value and only set
  // purchaseBundle.
  const auto offer = std::ranges::find(kOffers, purchaseBundle, &Offer::name);
  if (offer == kOffers.end() || !TermsOf(*offer).due) return;
  dialog->Hide();
  if (IsChest(*offer)) return chestManager->OpenChest(offer->chest);
  offer->key.empty() ? BuyForGems(*offer) : The<BackendAuthentication>()->GetPurchasedItem(offer->key);
  celebrate(*offer);
  SetShopSize();
  ShowGems();
  ShowInstantCash(State::BySide(instantCash, eventInstantCash));
}

// Only offers without a key get here. Those with an item hold exactly one, so a single GetNewItem
// is enough; the others are event gems.
void Shop::BuyForGems(const Offer& offer) {
  offer.items > 0 ? The<InventoryItems>()->GetNewItem(offer.item) : playerStats->AddSuperCash(offer.gems);
  playerStats->AddSuperCash(-offer.price, true);
  audioManager->PlaySound(offer.items > 0 ? Sound::ShopItem : Sound::Gems);
}

void Shop::SetShopSize() {
  for (const auto& [offer, place] : closableOffers) place->SetActive(IsOnSale(*offer));
}

void Shop::SetEventInstantCash() { ShowInstantCash(eventInstantCash); }

// Income and damage grow by the same factor, so both pairs get the same text, on the shelf and in
// the dialog.
void Shop::SetEventBundleFactor() {
  for (Text* current : {&*eventBundleCurrentFactor1Txt, &*eventBundleDetailsCurrentFactor1Txt,
                        &*eventBundleCurrentFactor2Txt, &*eventBundleDetailsCurrentFactor2Txt}) {
    current->Set(EventFactorText(0));
  }
  for (Text* next : {&*eventBundleNextFactor1Txt, &*eventBundleDetailsNextFactor1Txt, &*eventBundleNextFactor2Txt,
                     &*eventBundleDetailsNextFactor2Txt}) {
    next->Set(EventFactorText(1));
  }
}

void Shop::Restock() {
  SetShopSize();
  State::IsEventArea() ? SetEventInstantCash() : ShowInstantCash(instantCash);
  SetEventBundleFactor();
  The<ChestTimer>()->ProveChestTimer();
  chestManager->SetAllChests();
}

void Shop::ShowGems() {
  shopGems_text->Set(Formulas::FormatNumbers(State::gvSuperCash));
  playerStats->gems_text->Set(shopGems_text->text());
  eventGems_text->Set(Formulas::FormatNumbers(State::gvEventGems));
  chestManager->ShowTerms();
}
