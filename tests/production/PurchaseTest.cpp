/*
 * Buys caves and levels through the buttons, and also calls the methods behind them directly at
 * moments when they must do nothing. Wallets are often filled with the exact price, so that a
 * purchase leaves 0 and a further one is refused.
 */
#include <gmock/gmock.h>

#include "heroes/HeroFunctions.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using State = GameState;

TEST(Caves, AllThirtyCanBeBoughtThroughTheSixGates) {
  Game game;
  game.Start(Save().Set("Cash", 1e60).Set("SuperCash", 1e6));
  PlayerStats& stats = *The<PlayerStats>();
  std::string gates;
  for (int cave = 1; cave <= kCavesPerArea; ++cave) {
    // A gate stands before caves 5, 10, 15, 20, 25 and 30.
    if (cave % 5 == 0) {
      // The gate still stands here, and two lines on the countdown still runs, so neither call may
      // have an effect: a cave bought here would show in the count checked below.
      stats.NewFarmWithCash();
      game->Tap("DemolishFarmLock");
      stats.UnlockFarmLock();
      gates += game.Text("demolishCountdown_text") + "/" + game.Text("demolish_superCashCosts") + " ";
      game.Tap({"DemolishSuperCashFarmLock", "UnlockFarmLock"});
    }
    game->Tap(cave % 2 ? "NewFarmWithCash" : "NewFarmWithSuperCash");
    ASSERT_EQ(State::CavesBought(), cave);
  }
  EXPECT_EQ(gates, "10m00s/51 30m00s/139 02h29m/229 03h59m/287 07h29m/318 11h59m/499 ");
  EXPECT_FALSE(game->CanTap("NewFarmWithCash"));

  // With thirty caves bought, the methods are called past their buttons: no cave, ticket or gem
  // may change hands.
  const double gems = State::gvSuperCash;
  stats.NewFarmWithSuperCash();
  stats.DemolishSuperCashFarmLock();
  stats.DemolishWatchAd();
  EXPECT_EQ(State::CavesBought(), 30);
  EXPECT_EQ(State::gvHeroTickets, 30);
  EXPECT_EQ(State::gvSuperCash, gems);
}

TEST(Caves, ADemolitionRunsOnInAnotherAreaAndInAClosedGame) {
  Game game;
  // The cash is the exact price of the demolition, and there are no gems to cut it short.
  game.Start(Save().Caves(4).Set("Cash", 16'000));
  game->Tap("DemolishFarmLock");
  EXPECT_EQ(State::gvCash, 0);
  EXPECT_FALSE(game->CanTap("DemolishSuperCashFarmLock"));
  The<HeroFunctions>()->ClearAreaFarms(2);
  EXPECT_EQ(game.Text("new_farm_costs"), "0");
  game->Wait(100);
  The<HeroFunctions>()->ClearAreaFarms(1);
  // Of the 600 seconds 100 went by in the other area, which leaves 500, or 8m20s.
  EXPECT_EQ(game.Text("demolishCountdown_text"), "08m20s");

  // The remaining 500 seconds pass while the game is closed. The finished demolition must then
  // outlast one more restart before it is collected.
  game.Restart(500);
  EXPECT_TRUE(game->CanTap("UnlockFarmLock"));
  game.Restart();
  game->Tap("UnlockFarmLock");
  EXPECT_EQ(game.Text("new_farm_costs"), Formulas::FormatNumbers(34300));
  // The wallet is empty, so the count stays at 4.
  The<PlayerStats>()->NewFarmWithCash();
  EXPECT_EQ(State::CavesBought(), 4);
}

TEST(Caves, TheirPanelPagesRound) {
  Game game;
  game.Start(Save().Caves(3).Hero(1, 2, 1));
  game.Tap({"OpenCaveInfo#3"});
  // Three texts run together: health 135.42k, reward 1.16k, and a dash for the multiplier of a
  // cave without a hero. The next page after cave 3 is cave 1, where the hero stands.
  EXPECT_EQ(game.Text("farm_health") + game.Text("base_reward") + game.Text("farm_multiplier"), "135.42k1.16k-");
  game.Tap({"ShowNextFarmStats"});
  EXPECT_EQ(game.Text("farm_name") + " " + game.Text("farm_multiplier"), "CAVE 1 1.07");
  game.Tap({"ShowPreviousFarmStats"});
  EXPECT_EQ(game.Text("farm_selection_name"), "Cave 3");
}

TEST(Levels, MaxBuysWhatTheWalletCovers) {
  Game game;
  // Enough for two levels, at 280 and 325, and for no third: ten cannot be bought, and Max offers
  // 2.
  game.Start(Save().Caves(1).Set("Cash", 280 + 325));
  game.Tap({"OpenElevator", "ProveUpdateCosts:10"});
  EXPECT_FALSE(game->CanTap("UpdateElevatorLvl"));
  game.Tap({"ProveUpdateCosts:Max"});
  EXPECT_EQ(game.Text("max_level_update_text") + game.Text("next_elevator_Load"), "Upgrade 2+235");
  game.Tap({"UpdateElevatorLvl"});
  EXPECT_EQ(State::gvElevatorLevelArray[0], 3);
  EXPECT_EQ(State::gvCash, 0);
  EXPECT_EQ(game.Text("max_level_update_text") + " " + game.Text("elevator_update_costs"), "Upgrade 0 0");
  EXPECT_FALSE(game->CanTap("UpdateElevatorLvl"));
}

TEST(Levels, TheBankPaysMilestonesAndAddsPorters) {
  Game game;
  game.Start(Save().Caves(1).Hero(30, 50, 1).Levels(90, 16).Set("Cash", 1e6));
  const double income = State::gvIdleCash;
  game.Tap({"OpenBank", "ProveUpdateCosts:10"});
  EXPECT_EQ(game.Text("next_bank_transporters"), "+1");
  game.Tap({"UpdateBankLvl"});
  EXPECT_EQ(State::gvSuperCash, 10);
  EXPECT_EQ(State::gvDailyUpgradedBankLvl, 10);
  // Children count from 0, so this is the second porter.
  EXPECT_TRUE(The<PlayerStats>()->Transporters->Child(1).IsShown());
  EXPECT_GT(State::gvIdleCash, income * 1.5);
}

}  // namespace
