#pragma once

#include <string>

#include "state/GameState.h"

// One of the 24 cards. Every fifth copy raises its level; only the equipped card of a set gives its bonus.
struct Card {
  static constexpr int kSets = 4, kTiers = 6, kCopiesPerLevel = 5;
  static constexpr std::array<double, kTiers> kSteps{0.05, 0.1, 0.25, 0.5, 0.7, 1.0};  // The bonus of one level.

  int set, tier;  // Both from 1.

  static int& EquippedTier(int set) { return GameState::gvItemCardsArray[set - 1][0]; }  // 0 for none.

  int& Copies() const { return GameState::gvItemCardsArray[set - 1][tier]; }
  bool IsOwned() const { return Copies() > 0; }
  bool IsEquipped() const { return EquippedTier(set) == tier; }
  int Level() const { return Copies() / kCopiesPerLevel + 1; }
  double Bonus() const { return Level() * kSteps[tier - 1]; }

  std::string Picture() const { return "cards/" + std::to_string(set) + "-" + std::to_string(tier); }
  std::string NameKey() const { return "cardName" + std::to_string((set - 1) * kTiers + tier); }
};
