/*
 * Changes the game's state behind an open screen and then uses the buttons that the screen still
 * offers. One test looks at the signs redrawn by a purchase that fails, the other at the reward
 * and the report of a video during which a countdown may end.
 */
#include <gmock/gmock.h>

#include "production/DemolishTimer.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using State = GameState;

TEST(Caves, APressThatTheWalletDoesNotCoverStillRefreshesTheQuestAndTheSummonSign) {
  for (const char* press : {"NewFarmWithCash", "NewFarmWithSuperCash"}) {
    SCOPED_TRACE(press);
    Game game;
    game.Start(Save().Caves(2).Set("Cash", 1e6).Set("SuperCash", 1e6));
    PlayerStats& stats = *The<PlayerStats>();
    ASSERT_EQ(game.Text("txtAmount"), "0 / 5");
    ASSERT_FALSE(stats.NewHeroSign->IsShown());

    // What changed behind the screen's back, while the button still offers the cave.
    State::gvCash = State::gvSuperCash = 1;
    // Written straight to the state, these show nowhere yet: the quest goes from 0 / 5 to 3 / 5 by
    // the press alone.
    State::gvHeroTickets = 1;
    State::gvHeroLevelCount = 3;
    game->Tap(press);
    EXPECT_EQ(State::CavesBought(), 2);
    EXPECT_EQ(State::gvHeroTickets, 1);
    EXPECT_EQ(game.Text("txtAmount"), "3 / 5");
    EXPECT_TRUE(stats.NewHeroSign->IsShown());
  }
}

TEST(Caves, TheVideoSkipPaysAndReportsAlsoWhenTheCountdownRanOutWhileItPlayed) {
  // With 600 seconds left the video ends long before the countdown; with 2 the countdown ends
  // within the 5.5 seconds waited.
  for (const int secondsLeft : {600, 2}) {
    SCOPED_TRACE(secondsLeft);
    Game game;
    game.options.videos = VideoSupply::Ready;
    game.Start(Save().Caves(4).Set("Cash", 1e6));
    game.Tap({"DemolishFarmLock"});
    DemolishTimer::gvDemolishDurationArray[0] = Now() + secondsLeft;
    // Drops what was noted so far, so that the list below holds the video's events alone.
    game->TakeJournal();
    game.Tap({"WatchAd:4"});
    game->Wait(5.5);
    EXPECT_FALSE(game.IsOpen("Video"));
    EXPECT_TRUE(game->CanTap("UnlockFarmLock"));
    std::vector<std::string> reported;
    for (auto& event : game->TakeJournal().events) reported.push_back(event.name + " " + event.values["placement"]);
    EXPECT_THAT(reported, testing::ElementsAre("rv_finish free_demolishFarm"));
  }
}

}  // namespace
