/*
 * Checks that values in the save which the game itself no longer goes by are still written back as
 * they were read. Each test loads a record with extreme or impossible numbers, lets a second pass
 * so that the game writes its own, and compares the two. The state in use must meanwhile stay
 * within bounds.
 */
#include <gmock/gmock.h>

#include <climits>

#include "platform/storage/Preferences.h"
#include "state/GameState.h"
#include "support/Game.h"

namespace {

using State = GameState;

struct Kept {
  const char* key;
  double value;
};

// The record that the game writes after a step.
Json Written(Game& game) {
  game->Wait(1);
  return Json::Parse(Host().preferences->GetString("GameData")).value();
}

TEST(Record, WritesBackWhatTheGameDoesNotUseAsItWasRead) {
  const Kept kept[] = {
      {"FarmNumber2", -7},
      {"ProgressQuestState", 2147483647},
      {"ActivatedSkillsAmount", -2147483648.0},
      {"ElevatorLevel2", 2147483647},
      {"StoredElevatorCash2", -1.5e308},
      {"firstPurchase", -1},
      {"TutorialEventNr", 2147483647},
      {"FarmNumber", -3},
      {"NextFarmLockNumber", 2147483647},
      {"DemolishDuration", -60},
      {"StoredElevatorCash", 1e308},
  };
  Save save = Save().Caves(3).Levels(2, 2);
  for (const auto& [key, value] : kept) {
    // The order matters: converting a double outside the range of int is undefined, so the range
    // is tested before the cast. Whole numbers such as -7 go in as integers, 1e308 as a double.
    const bool isInt = value >= INT_MIN && value <= INT_MAX && value == static_cast<int>(value);
    isInt ? save.Set(key, static_cast<int>(value)) : save.Set(key, value);
  }
  Game game;
  game.Start(save);
  const Json record = Written(game);
  for (const auto& [key, value] : kept) EXPECT_EQ(record[key].Number(), value) << key;
  // FarmNumber says -3, yet the three caves of the save count, so the old key does not override
  // them.
  EXPECT_EQ(State::CavesBought(), 3);
}

TEST(Record, AnOldOneSeedsTheAreasWithinBoundsAndKeepsItsOwnValues) {
  Game game;
  game.Start(Save()
                 .Set("FarmNumber", -3)
                 .Set("ElevatorLevel", -2)
                 .Set("BankLevel", 0)
                 .Set("StoredElevatorCash", 1e308)
                 .Set("DemolishDuration", -5)
                 .Set("demolished", true));
  EXPECT_EQ(State::CavesBought(), 0);
  // Both levels are raised to 1 for play, and the two texts "1" and "1" join to "11".
  EXPECT_EQ(game.Text("elevator_level") + game.Text("bank_level"), "11");
  EXPECT_EQ(State::gvStoredElevatorCashArray[0], 1e308);
  EXPECT_TRUE(State::gvDemolishedArray[0]);
  const Json record = Written(game);
  EXPECT_EQ(record["FarmNumber"].Number(), -3);
  EXPECT_EQ(record["ElevatorLevel"].Number(), -2);
  // The bank is the exception: its 0 comes back as the raised 1, while -3 and -2 above return
  // unchanged.
  EXPECT_EQ(record["BankLevel"].Number(), 1);
  EXPECT_EQ(record["StoredElevatorCash"].Number(), 1e308);
  EXPECT_EQ(record["DemolishDuration"].Number(), -5);
}

}  // namespace
