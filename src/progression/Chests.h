#pragma once

#include "progression/Cards.h"

// What a kind of chest costs and holds.
struct ChestKind {
  const char* nameKey;
  const char* title;
  int cards;
  int price;                           // In gems. The common chest is not for sale.
  std::array<int, Card::kTiers> odds;  // Per cent, by tier.
};

inline constexpr int kCommonChest = 1, kLegendaryChest = 4;

inline constexpr std::array<ChestKind, 4> kChests{{
    {"commonChest", "Common", 4, 0, {60, 40, 0, 0, 0, 0}},
    {"uncommonChest", "Uncommon", 5, 250, {40, 40, 10, 5, 4, 1}},
    {"rareChest", "Rare", 6, 900, {5, 10, 35, 35, 10, 5}},
    {"legendaryChest", "Legendary", 7, 1800, {0, 0, 0, 20, 40, 40}},
}};

constexpr const ChestKind& KindOfChest(int chest) { return kChests[chest - 1]; }
inline std::string ChestPicture(int chest) { return "chests/" + std::to_string(chest); }
