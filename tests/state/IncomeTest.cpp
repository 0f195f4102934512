/*
 * Checks what the game pays for time that passes without play, and how a new date or an event's
 * area changes the player's counters. Time passes through Restart or a moved clock, and the static
 * State is then compared with a sum worked out by hand. Starting again takes two seconds that
 * count as time away, so 998 is paid as 1000.
 */
#include <gmock/gmock.h>

#include "events/DailyReward.h"
#include "heroes/HeroFunctions.h"
#include "progression/ItemBonus.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using State = GameState;

Save Earning() { return Save().Caves(1).Hero(11, 5, 1); }

TEST(Offline, PaysOnceForUpToFiveHours) {
  // 17,990 s and the two of the start make 17,992 s, or 4 h 59 m 52 s. 25 hours are cut to 5,
  // which is 18,000 s, and a clock set back pays nothing.
  const struct {
    int away, paid;
    const char *shown, *button;
  } cases[] = {{17'990, 17'992, " 4 h 59 m 52 s / 5 h", "GetOfflineCash"},
               {90'000, 18'000, " 5 h 0 m 0 s / 5 h", "Close"},
               {-9'000, 0, " 0 h 0 m 0 s / 5 h", "GetOfflineCash"}};
  for (const auto& row : cases) {
    Game game;
    game.options.platform = PlatformKind::Android;
    game.Start(Earning());
    EXPECT_FALSE(game.IsOpen("Offline"));
    game.Restart(row.away);
    EXPECT_THAT(game.Text("offlinetime_text"), testing::EndsWith(row.shown));
    game->Tap(row.button);
    // The tap has already paid, so neither call may add anything, not even the doubling one.
    The<PlayerStats>()->GetOfflineCash();
    The<PlayerStats>()->GetOfflineCashX2();
    EXPECT_EQ(game.TopScreen(), "Main");
    // Without an income the next check would hold as 0 = 0.
    EXPECT_GT(State::gvIdleCash, 0);
    EXPECT_EQ(State::gvCash, State::gvIdleCash * row.paid);
  }
}

TEST(Offline, ShortensTheBoostsAndLeavesOutTheHundredfoldOne) {
  Game game;
  game.Start(Earning());
  const double plain = State::gvIdleCash;
  ItemBonus::gvBoostTimerX2 = ItemBonus::gvBoostTimerX100 = 5000;
  ItemBonus::gvBoostTimerX5 = 100;
  game.Restart(998);
  game->Tap("GetOfflineCash");
  // Twice the income for 1000 s is all: neither the hundredfold boost nor the fivefold one, with
  // its 100 s, shows in the pay.
  EXPECT_DOUBLE_EQ(State::gvCash, plain * 2 * 1000);
  EXPECT_NEAR(ItemBonus::gvBoostTimerX2, 4000, 3);
  EXPECT_EQ(ItemBonus::gvBoostTimerX5, 0);
}

TEST(IdleIncome, BelongsToItsArea) {
  Game game;
  game.Start(Earning());
  const std::string shown = game.Text("idlecash_text");
  game->MoveClock(600);
  The<HeroFunctions>()->ClearAreaFarms(2);
  EXPECT_EQ(State::gvIdleCash, 0);
  EXPECT_EQ(game.Text("idlecash_text"), shown);

  // The same time away is offered once, however quickly the player comes and goes.
  for (const int area : {1, 2, 1}) The<HeroFunctions>()->ClearAreaFarms(area);
  game->Tap("GetOfflineCash");
  EXPECT_EQ(State::gvCash, 600 * State::gvIdleCash);
}

TEST(DailyReset, ComesOnceForEachNewDate) {
  Game game;
  game.Start(Save());
  DailyReward::gvDailyClaimed = true;
  State::gvDailyUpgradedBankLvl = 4;
  game.Restart(60);
  EXPECT_EQ(State::gvLoginMultipleDaysCount, 1);
  EXPECT_TRUE(DailyReward::gvDailyClaimed);
  game.Restart(3 * kDay);
  // Three days away raise the count by one, not by three.
  EXPECT_EQ(State::gvLoginMultipleDaysCount, 2);
  EXPECT_FALSE(DailyReward::gvDailyClaimed);
  EXPECT_EQ(State::gvDailyUpgradedBankLvl, 0);
}

TEST(Wallets, KeepTheSidesApart) {
  Game game;
  game.Start(Save().Set("SuperCash", 500));
  PlayerStats& stats = *The<PlayerStats>();
  stats.BeginFarmEvent();
  The<HeroFunctions>()->ClearAreaFarms(7);
  stats.AddCash(1e6);
  stats.AddSuperCash(100);
  stats.AddSuperCash(-400, true);
  EXPECT_EQ(game.Text("title_cash_text") + game.Text("cash_text") + game.Text("supercash_text"), "EVENT GOLD1M100");
  // The -400 with true comes off the main wallet's 500. Had the 100 before it landed there too,
  // 200 would be left.
  EXPECT_EQ(State::gvSuperCash, 100);
  EXPECT_EQ(State::gvCash + State::gvGoldCount, 0);

  stats.AddEventpoints(1000);
  EXPECT_EQ(State::gvEventMilestones, 2);
  // One call takes at most one milestone, so points left over from the 1000 reach the next even
  // when nothing is added.
  stats.AddEventpoints(0);
  EXPECT_EQ(State::gvEventMilestones, 3);
}

}  // namespace
