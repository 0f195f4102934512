/*
 * Holds the fixed data of the castle's rooms and the arithmetic on their levels. What changes, the
 * factor, lives in GameState and is reached through the row, so even a constant table entry gives
 * write access to it. Prices, the finished state and affordability all follow from that factor.
 */
#pragma once

#include <array>

#include "state/GameState.h"

// One of the castle's thirteen rooms. Its row is that of its factor, its build timer and, plus 5, its video.
struct CastleRoom {
  int row;
  const char *key, *header;
  int maxLevel, baseCosts;
  int step;  // Percent a level; negative where less is better.
  int panelNr;
  const char *detailsKey, *finishedKey;

  int& Factor() const { return *GameState::kCastleFactors[row]; }  // Its level + 1.
  bool IsFinished() const { return Factor() > maxLevel; }
  // Each level costs twice the one before: with base costs of 20, factors 1, 2 and 3 give 20, 40
  // and 80.
  int UpgradeCosts() const { return baseCosts << (Factor() - 1); }
  bool IsAffordable() const { return !IsFinished() && GameState::gvCastleKeys >= UpgradeCosts(); }
};

// An entry's place must equal its row, since rooms are looked up by index. The panel numbers must
// use each of 0 to 12 once, or stepping through the rooms would miss one.
inline constexpr std::array<CastleRoom, 13> kCastleRooms{{
    {0, "TreasureRoom", "Treasure Room Lv. ", 20, 100, 5, 3, "castleTreasureRoomDetails", "castleTreasureRoomFinished"},
    {1, "Kitchen", "Kitchen Lv. ", 10, 20, 20, 2, "kitchenRoomDetails", "kitchenRoomFinished"},
    {2, "Library", "Library Lv. ", 20, 10, 5, 1, "libraryRoomDetails", "libraryRoomFinished"},
    {3, "Bathroom", "Bathroom Lv. ", 20, 50, 10, 0, "bathRoomDetails", "bathRoomFinished"},
    {4, "DiningHall", "Dining Hall Lv. ", 6, 100, -5, 6, "diningRoomDetails", "diningRoomFinished"},
    {5, "MagicRoom", "Magic Room Lv. ", 6, 80, -5, 9, "magicRoomDetails", "magicRoomFinished"},
    {6, "WineCellar", "Wine Cellar Lv. ", 6, 80, -5, 8, "wineCellarDetails", "wineCellarFinished"},
    {7, "Dormitory", "Dormitory Lv. ", 10, 30, -5, 4, "dormitoryRoomDetails", "dormitoryRoomFinished"},
    {8, "ArmsChamber", "Arms Chamber Lv. ", 20, 10, 5, 7, "armsChamberRoomDetails", "armsChamberRoomFinished"},
    {9, "TrainingRoom", "Training Room Lv. ", 5, 200, 5, 5, "trainingRoomDetails", "trainingRoomFinished"},
    {10, "Prison", "Prison Lv. ", 20, 100, 5, 12, "prisonRoomDetails", "prisonRoomFinished"},
    {11, "Smith", "Smith Lv. ", 20, 100, 5, 11, "smithRoomDetails", "smithRoomFinished"},
    {12, "Alchemy", "Alchemy Lv. ", 10, 40, 20, 10, "alchemyRoomDetails", "alchemyRoomFinished"},
}};
