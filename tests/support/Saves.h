/*
 * Builds two ready-made saves for tests that need more than a new player. Both chain the calls of
 * Save, where a later Set of the same key replaces the earlier one, so the order of the calls
 * matters.
 */
#pragma once

#include "support/Save.h"

// A player with nine caves and a little of everything, whose feature tutorials are still to come.
inline Save MiddleGame() {
  Save save = Save().Caves(9).Levels(120, 110).Set("Cash", 5e15).Set("SuperCash", 6000).Set("HeroTickets", 25);
  // Caves 1 to 8 get heroes 2, 4 … 16 at levels 24, 49 … 199, and each adds a spare hero 1 or 2 to
  // the inventory. Cave 9 stays empty.
  for (int cave = 1; cave <= 8; ++cave) save.Hero(2 * cave, 25 * cave - 1, cave).Hero(cave % 2 + 1);
  for (const char* tutorial : {"IsItemsTutorialDone", "IsCardTutorialDone", "IsHeroTrainingTutorialDone",
                               "IsCastleTutorialDone", "IsLibraryTutorialDone", "IsResetTutorialDone"}) {
    save.Set(tutorial, false);
  }
  return save.Set("CastleKeys", 40).Set("GameRated", 1).Table("ChestArray", "[1, 1, 0, 0]");
}

// A player who has all five areas, every hero, and plenty to spend.
inline Save LateGame() {
  Save save;
  // Counts down so that area 1 is the one on screen at the end.
  for (int area = kMainAreas; area >= 1; --area) {
    const int caves = area == 1 ? 30 : 12 - 2 * area;
    save.Area(area).Caves(caves).Levels(900 / area, 850 / area);
    for (int cave = 1; cave <= caves; ++cave) save.Hero(41 - (cave + 7 * area) % kHeroKinds - 1, 400 + 9 * cave, cave);
  }
  for (int id = 1; id <= kHeroKinds; ++id) save.Hero(id).Hero(id % 5 + 1);
  std::string items = "[[0, 0, 12]";
  for (int item = 1; item < 37; ++item) items += ", [0, 0, 3]";
  // Area wrote this key on each pass from 5 down to 2 and left it at 2, so it is set again here.
  return save.Set("UnlockedAreas", 5)
      .Set("Cash", 8.8888e80)
      .Set("GoldCount", 8.8888e80)
      .Set("SuperCash", 888'880)
      .Set("HeroTickets", 120)
      .Set("CastleKeys", 4000)
      .Set("ResearchPoints", 300)
      .Set("NumberOfResets", 3)
      .Set("IsCastleUnlocked", true)
      .Set("IsLibraryUnlocked", true)
      .Set("IsHeroTrainingUnlocked", true)
      .Table("ChestArray", "[2, 2, 2, 2]")
      .Table("itemArray", items + "]")
      .Table("ItemCardsArray", "[[6, 9, 8, 7, 6, 5, 4], [2, 31, 12, 1], [0, 3, 0, 2], [1, 14]]");
}
