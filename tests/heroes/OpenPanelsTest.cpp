/*
 * Checks that a panel left open follows changes that happen behind it: a discount that runs out,
 * gold that comes or goes, and an event that begins. The tests open the panel once, change the
 * clock, the purse or the area, and read prices, buttons and signs without opening it again.
 */
#include <gmock/gmock.h>

#include "heroes/HeroAttributes.h"
#include "heroes/HeroFunctions.h"
#include "heroes/ShowHeroLevel.h"
#include "production/CaveLayout.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using testing::ElementsAre;

TEST(OpenPanels, TheHerosPriceRisesAgainWhenHerDiscountEnds) {
  Game game;
  // Hero 27 halves the price of 100. With 60 gold she is affordable at 50 and no longer at 100, so
  // the button must change along with the text.
  game.Start(Save().Caves(30).Hero(27, 1, 30).Set("Cash", 60));  // So deep down, she earns nothing.
  game.Tap({"StartEffect:30", "OpenHeroUpgrade"});
  EXPECT_EQ(game.Text("hero_upgrade_costs"), "50");
  EXPECT_TRUE(game->CanTap("UpgradeHeroLvl"));
  game->MoveClock(100);
  // Moving the clock alone runs no frames. The wait lets the game notice that the effect is over
  // and redraw the price.
  game->Wait(2);
  EXPECT_EQ(game.Text("hero_upgrade_costs"), "100");
  EXPECT_FALSE(game->CanTap("UpgradeHeroLvl"));
}

TEST(OpenPanels, TheCavesSignAndThePanelsTellWhetherTheAmountChosenIsAffordable) {
  Game game;
  game.Start(Save().Caves(2).Hero(1, 1, 1).Hero(2, 1, 2).Set("Cash", 150));  // One level costs 100.
  // Cave 1's sign, the panel's, and cave 2's, which rests while the panel is open.
  const auto signs = [] {
    const auto shown = [](int cave) {
      return The<PlayerStats>()->Cave(cave).Child(CaveChild::HeroLevel).Get<ShowHeroLevel>().UpgradeSign->IsShown();
    };
    return std::vector{shown(1), The<HeroAttributes>()->overviewUpgrdSign->IsShown(), shown(2)};
  };
  EXPECT_THAT(signs(), ElementsAre(true, false, true));
  game->Tap("OpenHeroUpgrade");
  EXPECT_THAT(signs(), ElementsAre(true, true, true));
  const struct {
    const char* amount;
    double gold;
    bool affordable;
  } cases[] = {{"ProveUpgradeCosts:10", 0, false},
               {"ProveUpgradeCosts:1", 0, true},
               {"ProveUpgradeCosts:Max", -100, false},
               {"ProveUpgradeCosts:10", 1e4, true},
               {"ProveUpgradeCosts:100", 0, false}};
  for (const auto& [amount, gold, affordable] : cases) {
    SCOPED_TRACE(testing::Message() << amount << " after " << gold);
    game->Tap(amount);
    The<PlayerStats>()->AddCash(gold);
    EXPECT_EQ(game->CanTap("UpgradeHeroLvl"), affordable);
    EXPECT_THAT(signs(), ElementsAre(affordable, affordable, true));
  }
}

TEST(OpenPanels, TheMapOffersAnAreaOnceTheGoldIsInAndStaysOutOfEvents) {
  Game game;
  game.Start(Save().Caves(1).Set("Cash", 2.1e17));
  game->Tap("OpenMap");
  EXPECT_FALSE(game->CanTap("UnlockArea:2"));
  // Brings the gold to exactly 2.2e17, the price of area 2, so an amount equal to the price must
  // be enough.
  The<PlayerStats>()->AddCash(1e16);
  game->Wait(1);
  EXPECT_TRUE(game->CanTap("UnlockArea:2"));

  The<PlayerStats>()->BeginFarmEvent();
  The<HeroFunctions>()->ClearAreaFarms(6);
  EXPECT_FALSE(game.IsOpen("Map"));
}

}  // namespace
