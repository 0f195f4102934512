#pragma once

#include "platform/engine/Component.h"
#include "shop/OfferButton.h"
#include "shop/Offers.h"

class AudioManager;
class ChestManager;
class PlayerStats;

// The main shop, the event shop and the offer dialog that they share.
class Shop : public Component {
 public:
  // clang-format off
  enum class Bundle {
    DoubleIncome, DoubleIdleIncome, NewPlayerBundle, LegendaryHeroBundle, BoosterBundle,
    InstantCash1, InstantCash2, InstantCash3, Boost1, Boost2, Boost3, Boost4, Boost5, Boost6,
    CommonChest, UncommonChest, RareChest, LegendaryChest, RemoveAds,
    EventGems1, EventGems2, EventGems3, EventLegendaryHeroBundle, EventSpecialBundle, Count
  };
  // clang-format on
  static constexpr const Offer& OfferOf(Bundle bundle) { return kOffers[static_cast<int>(bundle)]; }

  static bool IsOnSale(const Offer& offer);
  static std::string InstantCashText(int item);     // What an instant-gold item is worth on this side.
  static std::string EventFactorText(int further);  // After that many more special bundles.

  std::string purchaseBundle;  // The name of the offer that BuyBundle carries out.

  void SetBundle(int n);  // Opens the dialog on offer n - 1.
  void BuyBundle();
  void ProveSuperCash();
  void SetShopSize();  // Takes the closed offers off the shelves.
  void SetEventInstantCash();
  void SetEventBundleFactor();
  void Restock();  // Brings all that the shops show up to date, as one of them opens.
  void ShowGems();

  // The shelves.
  std::vector<std::pair<const Offer*, Ref<Node>>> closableOffers;
  REFS(Text, instantCash, 3);
  REFS(Text, eventInstantCash, 3);
  // The event special bundle's factors now and after one more: of income (1) and of damage (2).
  REF(Text, eventBundleCurrentFactor1Txt);
  REF(Text, eventBundleNextFactor1Txt);
  REF(Text, eventBundleCurrentFactor2Txt);
  REF(Text, eventBundleNextFactor2Txt);
  REF(Text, shopGems_text);
  REF(Text, eventGems_text);

  // The dialog.
  REF(Node, dialog);
  REF(Text, bundle_title);
  REF(Text, eventBundleDetailsCurrentFactor1Txt);
  REF(Text, eventBundleDetailsNextFactor1Txt);
  REF(Text, eventBundleDetailsCurrentFactor2Txt);
  REF(Text, eventBundleDetailsNextFactor2Txt);
  OfferButton buyBundle;
  std::function<void(const Offer&)> showDetails, celebrate;

 private:
  void BuyForGems(const Offer& offer);

  The<AudioManager> audioManager;
  The<ChestManager> chestManager;
  The<PlayerStats> playerStats;
  Bundle CurrentBundle = Bundle::DoubleIncome;
};

// The gem packs' buttons.
struct PurchaseSuperCash {
  static void SetBundle(int n) {
    if (n >= 1 && n <= kGemPacks) The<Shop>()->purchaseBundle = GemPack(n).name;
  }
};
