/*
 * Checks what is drawn at the foot of the shaft, and when the event button shows, for different
 * numbers of caves, gates and heroes. Ends writes the visible parts as text, and Visit leaves an
 * area or comes back to it, so that what a start, a purchase and a rebuilt area show can be
 * compared.
 */
#include <gmock/gmock.h>

#include "production/CaveLayout.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using State = GameState;

// Looks at the bought caves from the top down, so an end left showing on an earlier cave would
// appear in the text too.
std::string Ends() {
  std::string shown;
  for (int cave = 1; cave <= State::CavesBought(); ++cave) {
    const Node& object = The<PlayerStats>()->Cave(cave);
    if (object.Child(CaveChild::End).IsShown()) shown += "end" + std::to_string(cave) + " ";
    if (object.Child(CaveChild::Overlay).IsShown()) shown += "overlay" + std::to_string(cave) + " ";
  }
  return shown;
}

// Makes a table with one odd entry: for area 2, "5" and "0" it begins [0,5,0.
std::string PerArea(int area, const std::string& value, const std::string& rest) {
  std::string text = "[";
  for (int index = 1; index <= kAreas; ++index) text += (index > 1 ? "," : "") + (index == area ? value : rest);
  return text + "]";
}

void Visit(Game& game, int area) {
  game.Tap({"OpenMap", "ClearAreaFarms:" + std::to_string(area)});
  game->Wait(1);
  // The window about offline earnings comes up on some visits and not on others; it is closed so
  // that it does not cover the next tap.
  if (game.IsOpen("Offline")) game.Tap({"Close"});
}

TEST(ShaftEnd, TheLastCaveShowsWhatFollowsIt) {
  // A gate is due when nextGate is one more than the caves. After payment nextGate is already five
  // further on, and the paid flag alone tells a demolition under way from a gate that is gone.
  const struct {
    const char* what;
    int area, caves, nextGate;
    bool paid, hero;
    const char* shown;
  } cases[] = {
      {"a gate due", 1, 4, 5, false, false, "end4 overlay4 "},
      {"a gate paid", 1, 4, 10, true, false, "end4 overlay4 "},
      {"a gate removed", 1, 4, 10, false, false, "overlay4 "},
      {"a gate removed, hero in the cave", 1, 4, 10, false, true, "overlay4 "},
      {"the last gate removed", 3, 29, 35, false, false, "overlay29 "},
      {"the last gate due", 2, 29, 30, false, true, "end29 overlay29 "},
      {"a newcomer's third cave", 1, 3, 5, false, false, "end3 overlay3 "},
      {"a newcomer's third cave with a hero", 1, 3, 5, false, true, "end3 "},
      {"a third cave elsewhere", 2, 3, 5, false, false, "end3 "},
      {"the first cave", 1, 1, 5, false, false, "end1 "},
      {"past a gate", 1, 10, 15, false, false, "end10 "},
      {"thirty caves", 4, 30, 35, false, false, "end30 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Area 2 is unlocked in each case, as those in area 1 go there and back.
    Save save = Save().Set("UnlockStateArea2", true).Area(c.area).Caves(c.caves);
    save.Table("NextFarmLockNumberArray", PerArea(c.area, std::to_string(c.nextGate), "0"))
        .Table("DemolishedArray", PerArea(c.area, c.paid ? "true" : "false", "false"));
    // The hero is put into the last cave, the one whose end is looked at.
    if (c.hero) save.Hero(1, 1, c.caves);
    Game game;
    game.Start(save);
    EXPECT_EQ(Ends(), c.shown);
    Visit(game, c.area == 1 ? 2 : 1);
    Visit(game, c.area);
    EXPECT_EQ(Ends(), c.shown) << "after a visit to another area";
  }
}

// The newcomer's pointer on her second and third caves asks her to fill them: it goes as soon as a hero stands there.
TEST(ShaftEnd, TheNewcomersPointerGoesWhenAHeroIsPlaced) {
  for (const int caves : {2, 3}) {
    SCOPED_TRACE(caves);
    Game game;
    // Hero 1 works in cave 1, and hero 2 is given no cave, so there is one free to be placed.
    game.Start(Save().Caves(caves).Hero(1, 1, 1).Hero(2));
    const std::string cave = std::to_string(caves);
    EXPECT_EQ(Ends(), "end" + cave + " overlay" + cave + " ");
    game.Tap({"OpenCaveHeroes#" + cave, "SetHeroInFarm", "Close"});
    EXPECT_EQ(Ends(), "end" + cave + " ");
  }
}

TEST(ShaftEnd, BuyingCavesMovesTheEndDownAndKeepsTheLedgeOfAGate) {
  Game game;
  game.Start(Save().Set("Cash", 1e9).Set("SuperCash", 1e6));
  std::vector<std::string> seen;
  for (int cave = 1; cave <= 6; ++cave) {
    if (cave == 5) {
      game.Tap({"DemolishFarmLock"});
      seen.push_back(Ends());
      game.Tap({"DemolishSuperCashFarmLock"});
      game.Tap({"UnlockFarmLock"});
      // The end stays on cave 4 when the gate goes during play, though a game started in that
      // state shows the overlay alone, as in the table above. It moves on with the purchase of
      // cave 5.
      seen.push_back(Ends());
    }
    The<PlayerStats>()->NewFarmWithCash();
    seen.push_back(Ends());
  }
  EXPECT_THAT(seen, testing::ElementsAre("end1 ", "end2 overlay2 ", "end3 overlay3 ", "end4 overlay4 ",
                                         "end4 overlay4 ", "end4 overlay4 ", "end5 ", "end6 "));
}

TEST(ShaftEnd, TheEventButtonComesWithTheFourthCaveOfAreaOne) {
  // Where the button is not shown, locked is not looked at.
  const struct {
    int caves;
    bool shown, locked;
  } cases[] = {{3, false, true}, {4, true, true}, {8, true, true}, {9, true, false}, {20, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caves);
    Game game;
    // Caves counts for the area named just before it: one in area 2, and the case's number in area
    // 1.
    game.Start(Save().Area(2).Caves(1).Area(1).Caves(c.caves));
    PlayerStats& stats = *The<PlayerStats>();
    EXPECT_EQ(stats.MainEventButton->IsShown(), c.shown);
    EXPECT_EQ(game->CanTap("OpenEvent"), c.shown);
    if (c.shown) {
      EXPECT_EQ(stats.LockedEventBtn->IsShown(), c.locked);
    }

    // With fewer than four caves the area's build leaves the button as it finds it.
    stats.MainEventButton->Show();
    Visit(game, 2);
    EXPECT_TRUE(stats.MainEventButton->IsShown());
    // Hidden by hand, it must be brought back by the return to area 1 from four caves on, and stay
    // hidden with three.
    stats.MainEventButton->Hide();
    Visit(game, 1);
    EXPECT_EQ(stats.MainEventButton->IsShown(), c.shown);
  }
}

}  // namespace
