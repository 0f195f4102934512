/*
 * Opens the map before and after a visit to area 2 and compares which areas shine.
 */
#include <gmock/gmock.h>

#include "platform/engine/Node.h"
#include "production/MapManager.h"
#include "support/Game.h"

namespace {

// Gives the numbers of the shining areas in rising order: "24" means areas 2 and 4 and no others.
std::string Shining() {
  std::string shown;
  for (int area = 1; area <= kMainAreas; ++area) {
    if (The<MapManager>()->DLShining[area - 1]->IsShown()) shown += std::to_string(area);
  }
  return shown;
}

TEST(Map, ShinesOverTheAreasThatWereBoughtAndNotOverTheFirst) {
  Game game;
  game.Start(Save().Caves(3).Set("UnlockStateArea2", true).Set("UnlockStateArea4", true).Set("Cash", 2.3e17));
  game.Tap({"OpenMap"});
  EXPECT_EQ(Shining(), "24");
  game.Tap({"ClearAreaFarms:2"});
  game->Wait(1);
  if (game.IsOpen("Offline")) game.Tap({"Close"});
  game.Tap({"OpenMap"});
  EXPECT_EQ(Shining(), "24");
}

}  // namespace
