/*
 * Plays a whole game from a prepared save and checks timed income boosts, the items that start
 * them and the bonus that is offered now and then. The tests act through button taps or by calling
 * the game's objects directly, let game time pass with Wait, and then compare the screen texts
 * with the static state behind them. That state is shared by all the helpers here, so a Game has
 * to be started before Grant, Use or GoTo is of any use.
 */
#include <gmock/gmock.h>

#include "events/ProgressQuestManager.h"
#include "heroes/HeroFunctions.h"
#include "platform/engine/Fault.h"
#include "progression/InventoryItems.h"
#include "progression/ItemBonus.h"
#include "progression/RandomBonus.h"
#include "progression/RandomBoostTimer.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using State = GameState;
using testing::ElementsAre;
using testing::StartsWith;

// Area 1 is on screen and earns nothing; areas 2 and 3 earn 10 and 20 a second.
Save ThreeAreas() { return Save().Table("IdleCashArray", "[0, 10, 20]").Set("isNoAdsActive", true); }

int Owned(int itemNr) { return ItemBonus::gvItemArray[itemNr][ItemColumn::Owned]; }

// Adds one copy for each number in the list, so a number given twice leaves two copies.
void Grant(std::initializer_list<int> items) {
  for (const int itemNr : items) The<InventoryItems>()->GetNewItem(itemNr);
}

// The tap takes the first usable row of the list, so this uses up itemNr only while no other item
// is held that is listed before it.
void Use(Game& game, int itemNr) {
  Grant({itemNr});
  game.Tap({"OpenItems", "GetItemValues", "Close"});
}

void GoTo(int area) {
  if (area > kMainAreas) The<PlayerStats>()->BeginFarmEvent();
  The<HeroFunctions>()->ClearAreaFarms(area);
}

TEST(Boosts, AddUpAndShowTheFirstToEnd) {
  Game game;
  // The boosts add up and do not multiply: 5 + 2 = 7, and the text adds the premium 3 to make x10.
  // The income leaves the premium out: the saved 30 a second already held the running x2, so its
  // base is 15, and 15 * 7 = 105.
  game.Start(ThreeAreas().Set("PremiumDoubleCash", 3).Set("X2BoostTime", 100));
  Use(game, 12);  // x5 for a minute.
  Use(game, 9);   // Ten more minutes of x2.
  game->Wait(1);
  EXPECT_EQ(ItemBonus::gvBoostMultiplier, 7);
  EXPECT_NEAR(ItemBonus::gvBoostTimerX2, 700, 4);
  EXPECT_THAT(game.Text("cashBoostTxt"), StartsWith("x10 0m5"));
  EXPECT_EQ(game.Text("idlecash_text"), "105/s");

  game->Tap("OpenBoosts");
  EXPECT_NO_THROW(game.Text("x5PotionTimer"));
  ASSERT_TRUE(game.WaitUntil([] { return ItemBonus::gvBoostTimerX5 == 0; }, 60));
  // The timer has just reached 0, yet the sum still holds the 5; it goes with the next step, after
  // which the text reads 2 + 3 = x5.
  EXPECT_EQ(ItemBonus::gvBoostMultiplier, 7);
  game->Wait(1);
  EXPECT_THAT(game.Text("idleCashBoostTxt"), StartsWith("x5 10m"));
  EXPECT_THROW(game.Text("x5PotionTimer"), Refusal);

  ItemBonus::gvBoostTimerX2 = 1;
  game->Wait(2);
  EXPECT_EQ(game.Text("cashBoostTxt") + "|" + game.Text("idleCashBoostTxt"), "x3|");
  EXPECT_EQ(game.Text("idlecash_text"), "15/s");  // The saved incomes included the x2.
}

TEST(Boosts, GiveTheOtherAreasTheirIncomeBackWhateverHappens) {
  Game game;
  game.Start(ThreeAreas().Caves(1).Hero(11, 5, 1));
  const double home = State::gvIdleCash;
  Random dice(5);
  for (int turn = 0; turn < 60; ++turn) {
    // Short times, so that boosts often end together, in another area or while the game is closed.
    switch (dice.Range(0, 8)) {
      // The upper bound of Range is left out, so the draws are 0 to 7, and 5, 6 and 7 all start an
      // item boost. The fixed seed makes each run play the same sixty turns.
      case 0:
        The<PlayerStats>()->WatchAd(1);
        ItemBonus::AdBoostTimer() = dice.Range(1, 4);
        break;
      case 1:
        The<PlayerStats>()->WatchAd(2);
        ItemBonus::gvBoostTimerX100 = dice.Range(1, 4);
        break;
      case 2: GoTo(std::array{1, 4, 6}[dice.Range(0, 3)]); break;
      case 3: game.Restart(dice.Range(0, 3)); break;
      case 4: game->Wait(1); break;
      default: The<ItemBonus>()->StartItemBoost(ItemBonus::kBoosts[dice.Range(0, 4)].factor, dice.Range(1, 4));
    }
  }
  game->Wait(5);
  EXPECT_EQ(ItemBonus::gvBoostMultiplier, 1);
  // Area 1 sits at index 0. Its income has been scaled up and down many times, so a rounding error
  // of one part in 1e9 is allowed.
  EXPECT_NEAR(State::gvIdleCashArray[0], home, home * 1e-9);
  EXPECT_DOUBLE_EQ(State::gvIdleCashArray[1], 10);
  EXPECT_DOUBLE_EQ(State::gvIdleCashArray[2], 20);
}

TEST(Boosts, OfVideosCountOnTheirOwnSideOnly) {
  Game game;
  game.Start(ThreeAreas().Set("AdBoostTimer", 500));
  GoTo(6);
  game->Wait(2);
  EXPECT_EQ(ItemBonus::gvBoostMultiplier, 1);
  game.Tap({"OpenVideoBoost", "WatchAd:1"});
  EXPECT_EQ(game.Text("cashBoostTxt"), "x2 1h59m");
  EXPECT_EQ(game->TakeJournal().events.back().values["placement"], "eventboost_x2");
  EXPECT_EQ(State::gvX2EventAdsWatched - State::gvX2AdsWatched, 1);
  // The saved x2 does not count in area 6, but its time runs on there: at least the two seconds
  // waited are gone from 500.
  EXPECT_THAT(ItemBonus::gvAdBoostTimer, testing::AllOf(testing::Gt(490), testing::Lt(498)));
}

TEST(Boosts, ThreeVideosEarnAnItemAndThenTheRowRests) {
  Game game;
  game.Start(ThreeAreas());
  game.Tap({"OpenVideoBoost", "WatchAd:1", "WatchAd:1"});
  EXPECT_FALSE(game->CanTap("StartAdRewardTimer"));
  game.Tap({"WatchAd:1", "WatchAd:1", "StartAdRewardTimer", "WatchAd:1"});
  // Called past the button, while the row rests, this must give no second item. The video watched
  // after the claim doubles the income still, but is not counted towards the next item.
  The<ItemBonus>()->StartAdRewardTimer();
  EXPECT_EQ(Owned(3), 1);
  EXPECT_EQ(State::gvX2AdsWatched, 0);
  EXPECT_EQ(game.Text("adRewardTimer"), "Next reward in 5h59m");
  EXPECT_EQ(State::gvIdleCashArray[1], 20);

  // A video adds 7200 seconds. From 36000 the sum is 43200, which is let through and ends at
  // 43199; from 36001 it would be 43201, and the timer stays as it was.
  for (const auto& [before, after] : {std::pair{36001, 36001}, {36000, 43199}}) {
    ItemBonus::gvAdBoostTimer = before;
    The<PlayerStats>()->WatchAd(1);
    EXPECT_EQ(ItemBonus::gvAdBoostTimer, after);
  }
  ItemBonus::gvAdRewardTimer = 1;
  game->Wait(1);
  EXPECT_THROW(game.Text("adRewardTimer"), Refusal);
}

TEST(Boosts, HundredfoldRunsThirtyStepsAndRestsTwenty) {
  Game game;
  game.Start(ThreeAreas());
  game.Tap({"OpenX100Boost", "WatchAd:2"});
  EXPECT_EQ(game.Text("bonusBoostTimer"), "x100 Bonus Boost: 29s");
  ItemBonus::gvBonusBoostValue = 250;
  game->Wait(29);
  EXPECT_EQ(game.Text("bonusBoostEarned") + " " + game.Text("cashBoostTxt"), "250 x100 0m0s");
  game->Wait(1);
  // The rest of 20 steps begins in the same step that ends the boost, so 19 are left here. The
  // button comes back one step after those 19.
  EXPECT_EQ(game.Text("x100ResetTimerTxt"), "Next x100-Boost available in: 19s");
  EXPECT_EQ(game.Text("bonusBoostEarned") + game.Text("cashBoostTxt"), "0");
  game->Wait(19);
  EXPECT_FALSE(game->CanTap("WatchAd:2"));
  game->Wait(1);
  EXPECT_TRUE(game->CanTap("WatchAd:2"));
}

TEST(Items, AreListedInRowOrderAndUsedOneAtATime) {
  Game game;
  game.Start(ThreeAreas().Table("ProgressQuests", "[13]"));  // The quest for two boosts.
  EXPECT_THROW(Grant({37}), Fault);
  Grant({23, 14, 9, 9, 3});
  game->Tap("OpenItems");
  game.Tap({"GetItemValues#2", "GetItemValues"});
  // The outer parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_THAT((std::array{Owned(9), Owned(14), Owned(23)}), ElementsAre(1, 0, 1));
  EXPECT_EQ(game.Text("itemCount") + " " + game.Text("itemValue", 2), "1 30m");
  EXPECT_NEAR(ItemBonus::gvBoostTimerX5, 600, 1);

  game->Wait(1);
  game->Tap("RefreshInstantInventory");
  // The instant item is worth an hour of the boosted income: 30 a second, times 5 + 2, times 3600,
  // makes 756000.
  EXPECT_EQ(game.Text("itemValue"), "756k");
  game->Tap("GetItemValues");
  EXPECT_EQ(State::gvCash, 30 * 7 * 3600);
  EXPECT_FALSE(game->CanTap("GetItemValues"));
  // The instant item counts as used today, like the two boosts, but adds nothing to the quest for
  // boosts.
  EXPECT_EQ(State::gvDailyUsedItems, 3);
  EXPECT_EQ(ProgressQuestManager::gvProgressQuests[QuestCounter::BoostItems], 2);
  EXPECT_EQ(ProgressQuestManager::gvProgressQuests[QuestCounter::InstantItems], 0);
}

// The draws sit on both sides of the edges between the groups, such as 19 and 20 or 49 and 50, so
// an edge moved by one is noticed.
TEST(RandomBonus, IsDrawnByItsOdds) {
  for (const auto& [draw, value] :
       {std::pair{19, 0}, {20, 1}, {49, 9}, {50, 13}, {64, 17}, {65, 30}, {77, 2}, {78, 3}, {79, 20}, {99, 20}}) {
    EXPECT_EQ(RandomBonus::BonusFor(draw).value, value) << draw;
  }
}

TEST(RandomBonus, ComesThreeMinutesAfterItIsSwitchedOnAndFiveAfterEachOffer) {
  Game game;
  game.Start(ThreeAreas().Set("IsCardTutorialDone", false));
  // Tells whether the offer arrives on time, to within a few seconds: for 180 it must be absent
  // after 178 seconds and present after 181.
  const auto comesIn = [&game](int seconds) {
    game->Wait(seconds - 2);
    if (game->CanTap("OpenRandomBonus")) return false;
    game->Wait(3);
    return game->CanTap("OpenRandomBonus");
  };
  // These ten seconds must not count, as the three minutes start only with the switch below.
  game->Wait(10);
  RandomBoostTimer::gvIsRandomBoostAvailable = true;
  ASSERT_TRUE(comesIn(180));
  // An open offer is hidden in area 6 and is there again on return to area 1.
  for (const int area : {6, 1}) {
    GoTo(area);
    game->Wait(1);
    EXPECT_EQ(game->CanTap("OpenRandomBonus"), area == 1);
  }
  game.Tap({"OpenRandomBonus", "SkipVideo"});
  ASSERT_TRUE(comesIn(300));
  game.Tap({"OpenRandomBonus", "WatchAd:20"});
  EXPECT_EQ(game.Text("txtRewardedBonus"), "Bonus received!");
  game->Tap("Close");
  EXPECT_TRUE(comesIn(300));
}

}  // namespace
