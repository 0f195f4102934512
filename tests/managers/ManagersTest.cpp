/*
 * Buys, assigns and sells the managers of the bank and the elevator, and checks the tables against
 * the lists on screen. Those lists leave out managers who are at work and have an order of their
 * own, so the tests keep comparing names on screen with rows in the table. The event has separate
 * tables and a separate purse.
 */
#include <gmock/gmock.h>

#include "heroes/HeroFunctions.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using State = GameState;
using testing::ElementsAre;

// Drops row 0, which holds no manager. Rows of sold managers stay in the table and are included,
// with a kind of 0.
std::vector<int> Column(const ManagerTable& table, ManagerColumn column) {
  std::vector<int> values;
  for (const ManagerRow& row : table | std::views::drop(1)) values.push_back(row[column]);
  return values;
}

// Names come in the order in which the screen shows them, so the position here, counted from 1, is
// the number that a tap such as "GetElvtrManagerIndex#2" uses.
std::vector<std::string> Listed(Game& game) {
  std::vector<std::string> names;
  for (const auto& text : game->Texts()) {
    if (text.name == "managerName_text") names.push_back(text.text);
  }
  return names;
}

TEST(Managers, EachCostsTwentyTimesTheLastAndTheEventCountsItsOwn) {
  Game game;
  // Pays for exactly two managers, at 500 and 10,000. The third costs 20 times 10,000, the 200k
  // shown.
  game.Start(Save().Set("Cash", 10'500));
  game.Tap({"OpenBankManagers", "BuyBankManager", "BuyBankManager"});
  EXPECT_EQ(State::gvCash, 0);
  EXPECT_EQ(game.Text("new_bankmanager_costs"), "200k");
  EXPECT_FALSE(game->CanTap("BuyBankManager"));
  game->Tap("Close");

  The<PlayerStats>()->BeginFarmEvent();
  The<HeroFunctions>()->ClearAreaFarms(8);
  // 500 is enough again, because the event counts only its own purchases and starts at the first
  // price.
  The<PlayerStats>()->AddCash(500);
  game.Tap({"OpenBankManagers", "BuyBankManager", "OpenSellBankManager", "SellAndDeleteManager"});
  EXPECT_EQ(State::gvEventCash, 0);
  EXPECT_EQ(State::gvEventGems, 5);
  EXPECT_THAT(Column(State::gvEventBankManagerArray, ManagerColumn::SkillIndex), ElementsAre(3));
  EXPECT_THAT(Column(State::gvBankManagerArray, ManagerColumn::Index), ElementsAre(1, 2));
  EXPECT_EQ(State::gvElvtrManagerArray.size(), 1);
}

TEST(Managers, TheFirstAreasLevelDecidesTheKinds) {
  for (const auto& [level, highest] : {std::pair{24, 3}, {25, 6}, {49, 6}, {50, 9}}) {
    Game game;
    // The levels set before Area(3) belong to the first area, those after it to the third. The
    // high levels of the third must not matter: 24 in the first area still gives kinds up to 3,
    // and 25 opens those up to 6.
    game.Start(Save().Levels(level, 1).Area(3).Levels(80, 80).Set("Cash", 1e90));
    game->Tap("OpenElevatorManagers");
    // The test looks for the highest kind to turn up, so it needs many purchases. At the bank's
    // prices the sixtieth would cost about 3e79, well within the gold saved.
    for (int bought = 0; bought < 60; ++bought) game->Tap("BuyElvtrManager");
    EXPECT_EQ(std::ranges::max(Column(State::gvElvtrManagerArray, ManagerColumn::Kind)), highest) << level;
  }
}

TEST(Managers, AnAreaNeverHasTwo) {
  Game game;
  // The last number in a row is the manager's area, with 0 for a spare one. Managers 12 and 4 are
  // therefore listed, while 1 and 2 work in areas 1 and 2.
  game.Start(Save().Table("elvtrManagerArray", "[[0], [1,1,1,1,1], [4,1,2,1,0], [12,1,4,3,0], [2,1,1,2,2]]"));
  game->Tap("OpenElevatorManagers");
  EXPECT_THAT(Listed(game), ElementsAre("Manager 12", "Manager 4"));
  game.Tap({"GetElvtrManagerIndex#2", "SetManagerToElevator"});
  // Manager 4 takes area 1, so Manager 1 must leave it. Area 2 keeps its own manager.
  EXPECT_THAT(Column(State::gvElvtrManagerArray, ManagerColumn::Area), ElementsAre(0, 1, 0, 2));
  EXPECT_EQ(game.Text("assigned_managerName_text"), "Manager 4");

  // The selection now names no entry.
  game.Tap({"OpenSellElevatorManager", "SellAndDeleteManager"});
  EXPECT_FALSE(game->CanTap("SetManagerToElevator"));

  game.Tap({"UnequipElvtrManager", "GetElvtrManagerIndex#2", "EquipAllElvtrManager"});
  // Manager 1, who was selected as the second entry, gets the area, and Manager 4 stays spare.
  EXPECT_THAT(Column(State::gvElvtrManagerArray, ManagerColumn::Area), ElementsAre(1, 0, 0, 2));
}

TEST(Managers, ASaleTakesTheOneShownThoughItReordersTheRest) {
  Game game;
  game.Start(Save().Table("elvtrManagerArray", "[[0], [1,1,1], [2,1,1], [4,1,2]]"));
  game->Tap("OpenElevatorManagers");
  EXPECT_THAT(Listed(game), ElementsAre("Manager 4", "Manager 2", "Manager 1"));
  game.Tap({"OpenSellElevatorManager", "SellAndDeleteManager"});
  // The sale turned the order of the remaining two round, so a position remembered from before
  // would now name the wrong manager.
  EXPECT_THAT(Listed(game), ElementsAre("Manager 1", "Manager 2"));
  // A sale dialog opened for the first entry and closed must leave no choice behind. The second
  // entry, Manager 2, is the one to be sold.
  game.Tap({"OpenSellElevatorManager", "Close", "OpenSellElevatorManager#2", "SellAndDeleteManager"});
  EXPECT_THAT(Column(State::gvElvtrManagerArray, ManagerColumn::Kind), ElementsAre(1, 0, 0));
  EXPECT_EQ(State::gvSuperCash, 10);
}

}  // namespace
