#pragma once

#include <string>

// Something that a milestone, the wheel, a gate, a quest or the calendar pays.
struct Reward {
  enum Kind { kGems, kKeys, kHeroTickets, kEventTickets, kChest, kItem, kHero };

  Kind kind = kGems;
  int amount = 0;
  int which = 0;  // The kind of chest, the row of the item, or the hero.

  static constexpr Reward Gems(int amount) { return {kGems, amount}; }  // Of the side that the player is on.
  static constexpr Reward Keys(int amount) { return {kKeys, amount}; }
  static constexpr Reward HeroTickets(int amount) { return {kHeroTickets, amount}; }
  static constexpr Reward EventTickets(int amount) { return {kEventTickets, amount}; }
  static constexpr Reward Chest(int chest, int amount = 1) { return {kChest, amount, chest}; }
  static constexpr Reward Item(int itemNr, int amount = 1) { return {kItem, amount, itemNr}; }
  static constexpr Reward Hero(int heroId) { return {kHero, 1, heroId}; }  // For the main areas.

  std::string Picture() const;  // Gems look as they do in the area on screen.
  std::string Caption() const;  // Short, for under the picture: "50", "x5 10m".
  std::string Name() const;     // In the player's language: "Gems", "Rare chest".
  void Grant() const;           // With its sound.
};
