/*
 * Cuts into summons, sales and the daily hero with a change of area or a restart, and checks that
 * nothing is lost, paid twice or left open. BeSentTo stands for the area change, and the outcome
 * is read from the ordinary hero table and purse, which must be settled even though the player is
 * in another area by then.
 */
#include <gtest/gtest.h>

#include "heroes/HeroFunctions.h"
#include "state/GameState.h"
#include "support/Game.h"

namespace {

using State = GameState;

// An event's end changes the area whatever the player is doing.
void BeSentTo(int area) { The<HeroFunctions>()->ClearAreaFarms(area); }

TEST(HeroInterruption, ASummonIsSettledOnTheSideThatBeganIt) {
  // One hero costs 100 gems and brings 5 keys, so nine leave 0 of the 900 gems and bring 45 keys.
  // The change of area comes one second in, and the long wait then gives the show time to end if
  // it were still running.
  for (const auto& [button, heroes] : {std::pair{"NewMidHero", 1}, {"NewMidHerox9", 9}}) {
    Game game;
    game.Start(Save().Caves(1).Set("SuperCash", 900));
    game.Tap({"OpenSummon", button});
    game->Wait(1);
    BeSentTo(6);
    game->Wait(11);
    EXPECT_FALSE(game.IsOpen("Summon"));
    // The extra 1 is row 0, which holds no hero.
    EXPECT_EQ(std::ssize(State::gvHeroArray), 1 + heroes);
    EXPECT_EQ(State::gvSuperCash, 900 - 100 * heroes);
    EXPECT_EQ(State::gvCastleKeys, 5 * heroes);
    EXPECT_EQ(State::gvEventGems, 0);
  }
}

// The sale dialog lies over the cave's inventory, and the change of area has to close both, since
// they refer to a cave of the area left.
TEST(HeroInterruption, NoSaleOutlivesItsArea) {
  Game game;
  game.Start(Save().Caves(1).Hero(3));
  game.Tap({"OpenCaveHeroes", "OpenSellHero"});
  BeSentTo(6);
  EXPECT_FALSE(game.IsOpen("SellHero"));
  EXPECT_FALSE(game.IsOpen("CaveHeroes"));
}

TEST(HeroInterruption, QuittingWhileTheWheelSpinsKeepsTheDailyHeroOnOffer) {
  Game game;
  game.Start(Save().Caves(1));
  const auto earn = [&] {
    game->Tap("OpenSummon");
    The<HeroFunctions>()->DailyFreeHero();
  };
  earn();
  // Restarts at once, before the wheel has stopped, so the claim must not have been saved yet. The
  // second time four seconds pass, which is long enough for the hero to arrive.
  game.Restart();
  EXPECT_FALSE(HeroFunctions::gvClaimedDailyHero);
  earn();
  game->Wait(4);
  game.Restart();
  EXPECT_TRUE(HeroFunctions::gvClaimedDailyHero);
  // Row 0 and one hero: the spin that was cut short left none behind.
  EXPECT_EQ(State::gvHeroArray.size(), 2u);
  EXPECT_EQ(State::gvSuperCash, 0);
}

TEST(HeroInterruption, ADailyHeroWhoArrivesAfterTheScreenClosedIsShownAndLocksNothing) {
  Game game;
  game.Start(Save().Caves(1));
  The<HeroFunctions>()->DailyFreeHero();
  game->Wait(4);
  // The wheel is started without the summon screen being opened. The hero's display and one screen
  // more have to close before the main screen is on top again.
  game.Tap({"CloseHeroDisplay", "Close"});
  EXPECT_EQ(game.TopScreen(), "Main");
}

}  // namespace
