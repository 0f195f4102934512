#pragma once

#include <array>
#include <string_view>

// The shop's special offers, by their place in gvActiveBundles.
enum OfferSlot { kNoSlot = -1, kRemoveAdsSlot, kNewPlayerSlot, kIncomeSlot = 3 };

// Something that the shop hands out. It costs gems, or nothing; the game takes no money.
struct Offer {
  std::string_view name;
  std::string_view key = {};  // Of a bundle or a gem pack, for GetPurchasedItem.
  const char* title = "";     // A bundle's is a key of the language table.
  const char* logName = "";
  OfferSlot slot = kNoSlot;  // That it stands in.
  bool eventOnly = false;
  int price = 0;
  int item = 0, items = 0;  // A row of the item table, and how many.
  int gems = 0;             // Of the side that the player is on.
  int mainGems = 0;
  int hero = 0, chest = 0;
};

constexpr Offer ItemOffer(std::string_view name, const char* title, int item, int price) {
  return {.name = name, .title = title, .price = price, .item = item, .items = 1};
}
constexpr Offer EventGemOffer(std::string_view name, int gems, int price) {
  return {.name = name, .title = "Event Gems", .eventOnly = true, .price = price, .gems = gems};
}

// In the order of Shop::Bundle, then the gem packs.
// clang-format off
inline constexpr std::array<Offer, 30> kOffers{{
    {"DoubleIncome", "doubleincome", "tripleIncomeForever", "Triple Gold Income", kIncomeSlot},
    {.name = "DoubleIdleIncome", .key = "doubleidleincome", .title = "doubleIdleIncomeForever",
     .logName = "Double Idle Income", .slot = kIncomeSlot, .item = 10, .items = 1},
    {.name = "NewPlayerBundle", .key = "newplayerbundle", .title = "newPlayerBundle",
     .logName = "New Player Bundle", .slot = kNewPlayerSlot, .item = 11, .items = 1, .gems = 1000, .hero = 20},
    {.name = "LegendaryHeroBundle", .key = "legendarybundle", .title = "legendaryHeroBundle",
     .logName = "Legendary Hero Bundle", .item = 19, .items = 1, .gems = 1000, .hero = 40},
    {"BoosterBundle"},  // Not on sale.
    ItemOffer("InstantCash1", "Instant Cash", 4, 500),
    ItemOffer("InstantCash2", "Instant Cash", 5, 900),
    ItemOffer("InstantCash3", "Instant Cash", 6, 2000),
    ItemOffer("Boost1", "Boosts", 10, 70),
    ItemOffer("Boost2", "Boosts", 11, 400),
    ItemOffer("Boost3", "Boosts", 15, 400),
    ItemOffer("Boost4", "Boosts", 19, 300),
    ItemOffer("Boost5", "Boosts", 20, 1800),
    ItemOffer("Boost6", "Boosts", 21, 3000),
    {.name = "CommonChest", .chest = 1},
    {.name = "UncommonChest", .chest = 2},
    {.name = "RareChest", .chest = 3},
    {.name = "LegendaryChest", .chest = 4},
    {.name = "RemoveAds", .key = "removeads", .title = "removeAds",
     .logName = "Remove all Ads", .slot = kRemoveAdsSlot, .mainGems = 500},
    EventGemOffer("EventGems1", 100, 50),
    EventGemOffer("EventGems2", 500, 240),
    EventGemOffer("EventGems3", 1000, 450),
    {.name = "EventLegendaryHeroBundle", .key = "eventlegendarybundle", .title = "eventLegendaryHeroBundle",
     .logName = "Event Starter Bundle", .eventOnly = true, .item = 3, .items = 3, .gems = 5000, .hero = 38, .chest = 4},
    {.name = "EventSpecialBundle", .key = "eventspecialbundle", .title = "eventSpecialBundle",
     .logName = "Event Special Bundle", .eventOnly = true, .item = 3, .items = 5, .gems = 5000},
    {.name = "SuperCash1", .key = "gems300", .logName = "300 Gems", .mainGems = 300},
    {.name = "SuperCash2", .key = "gems800", .logName = "800 Gems", .mainGems = 800},
    {.name = "SuperCash3", .key = "gems1700", .logName = "1700 Gems", .mainGems = 1700},
    {.name = "SuperCash4", .key = "gems3600", .logName = "3600 Gems", .mainGems = 3600},
    {.name = "SuperCash5", .key = "gems9500", .logName = "9500 Gems", .mainGems = 9500},
    {.name = "SuperCash6", .key = "gems20000", .logName = "20000 Gems", .mainGems = 20000},
}};
// clang-format on

inline constexpr int kGemPacks = 6;
constexpr const Offer& GemPack(int pack) { return kOffers[kOffers.size() - kGemPacks + pack - 1]; }
// A chest alone, whose terms are ChestManager's.
constexpr bool IsChest(const Offer& offer) { return offer.chest > 0 && offer.key.empty(); }
