#include <gtest/gtest.h>

#include "heroes/HeroFunctions.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

TEST(OpenPanels, TheHerosPriceRisesAgainWhenHerDiscountEnds) {
  Game game;
  game.Start(Save().Caves(30).Hero(27, 1, 30).Set("Cash", 60));  // So deep down, she earns nothing.
  game.Tap({"StartEffect:30", "OpenHeroUpgrade"});
  EXPECT_EQ(game.Text("hero_upgrade_costs"), "50");
  EXPECT_TRUE(game->CanTap("UpgradeHeroLvl"));
  game->MoveClock(100);
  game->Wait(2);
  EXPECT_EQ(game.Text("hero_upgrade_costs"), "100");
  EXPECT_FALSE(game->CanTap("UpgradeHeroLvl"));
}

TEST(OpenPanels, TheMapOffersAnAreaOnceTheGoldIsInAndStaysOutOfEvents) {
  Game game;
  game.Start(Save().Caves(1).Set("Cash", 2.1e17));
  game->Tap("OpenMap");
  EXPECT_FALSE(game->CanTap("UnlockArea:2"));
  The<PlayerStats>()->AddCash(1e16);
  game->Wait(1);
  EXPECT_TRUE(game->CanTap("UnlockArea:2"));

  The<PlayerStats>()->BeginFarmEvent();
  The<HeroFunctions>()->ClearAreaFarms(6);
  EXPECT_FALSE(game.IsOpen("Map"));
}

}  // namespace
