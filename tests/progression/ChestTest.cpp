/*
 * Checks chests and the cards that come out of them: what opening one costs, when the free one
 * returns, how the draws are spread, and what a card does once it is put to use. The chests held
 * and the cards owned are static tables in the game state, which a save fills and opening a chest
 * changes. Several tests repeat a refused action by calling the manager directly, so the rule must
 * hold in the manager and not just in a grey button.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "progression/ChestManager.h"
#include "progression/Chests.h"
#include "shop/AdPlacements.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using State = GameState;
using testing::ElementsAre;

int CardsOwned() {
  int cards = 0;
  // Tier n is counted in column n, so column 0 is no number of cards and is left out of the sum.
  for (const auto& set : State::gvItemCardsArray) cards += std::accumulate(set.begin() + 1, set.end(), 0);
  return cards;
}

TEST(Chests, AButtonOpensItsOwnChestAndChargesOnlyForOneThatIsNotHeld) {
  Game game;
  game.Start(Save().Table("ChestArray", "[0, 1, 0, 1]").Set("SuperCash", 1149).Set("IsCardTutorialDone", false));
  EXPECT_FALSE(game->CanTap("OpenCards"));
  game.Tap({"OpenShop", "SetBundle:9", "Close"});
  EXPECT_EQ(game.Text("txtBtnUncommonChest"), "Free x1");
  game.Tap({"OpenChest:2", "Close", "SetBundle:18", "BuyBundle"});
  EXPECT_EQ(game.Text("txtChestTitle"), "Legendary");
  // Both chests were held, so the gems are untouched. An uncommon chest gives 5 cards and a
  // legendary one 7.
  EXPECT_EQ(State::gvSuperCash, 1149);
  EXPECT_EQ(CardsOwned(), 5 + 7);

  game.Tap({"Close", "OpenChest:3", "Close"});
  EXPECT_FALSE(game->CanTap("OpenChest:2"));
  EXPECT_EQ(game.Text("shopGems_text"), game.Text("supercash_text"));
  // Chest 3 was not held and cost 900, leaving 1149 - 900 = 249. That is too little for chest 2,
  // so this call takes no gems and adds no cards beyond the 6 of chest 3.
  The<ChestManager>()->OpenChest(2);
  EXPECT_EQ(State::gvSuperCash, 249);
  EXPECT_EQ(CardsOwned(), 5 + 7 + 6);
  EXPECT_THAT(State::gvChestArray, ElementsAre(0, 0, 0, 0));
  game->Tap("Close");
  EXPECT_TRUE(game->CanTap("OpenCards"));
}

TEST(Chests, TheFreeChestAndItsVideoComeOnceInTwoHoursEvenInAClosedGame) {
  Game game;
  game.Start(Save().Table("ChestArray", "[1, 0, 0, 0]").Set("isChestVideoAvailable", true));
  game.Tap({"OpenShop", "OpenChest:1", "Close", "WatchAd:19"});
  ASSERT_TRUE(game.WaitUntil([&] { return game.TopScreen() == "ChestOpening"; }, 10));
  game->Tap("Close");
  game->Wait(2);
  EXPECT_EQ(game.Text("txtBtnCommonChest"), "Not ready");
  EXPECT_EQ(game.Text("chestTimerText"), "Next in 1h59m");
  // Neither the chest nor its video is ready again, so both calls must add nothing to the 4 + 4
  // cards drawn so far.
  The<ChestManager>()->OpenChest(kCommonChest);
  The<PlayerStats>()->GetAdReward(ad::kFreeChest);
  EXPECT_EQ(CardsOwned(), 8);

  game.Restart(kHour);
  EXPECT_EQ(State::gvChestArray[0], 0);
  // Nine hours hold several spans of two hours, yet only one free chest waits: they do not pile
  // up.
  game.Restart(9 * kHour);
  game->Wait(3);
  EXPECT_EQ(State::gvChestArray[0], 1);
  // A chest that arrives during the video is not used up by it.
  The<PlayerStats>()->GetAdReward(ad::kFreeChest);
  EXPECT_EQ(CardsOwned(), 12);
  EXPECT_EQ(State::gvChestArray[0], 1);
}

TEST(Chests, DrawsKeepToTheOdds) {
  constexpr int kOpenings = 1000;
  Game game;
  game.Start(Save());
  for (int chest = kCommonChest; chest <= kLegendaryChest; ++chest) {
    // Cleared for each kind of chest, so that its cards are counted alone.
    State::gvItemCardsArray = {};
    for (int i = 0; i < kOpenings; ++i) The<ChestManager>()->SetChestOpening(chest);
    const ChestKind& kind = KindOfChest(chest);
    for (int set = 1; set <= Card::kSets; ++set) {
      // Drawing cards never puts one to use; that takes a tap of the player's.
      EXPECT_EQ(Card::EquippedTier(set), 0);
      for (int tier = 1; tier <= Card::kTiers; ++tier) {
        const double expected = kOpenings * kind.cards * kind.odds[tier - 1] / 100.0 / Card::kSets;
        // Four standard deviations are allowed, taking the root of the expected count as one: 100
        // expected copies may come out as 60 to 140. Where the odds are 0 the margin is 0 too, so
        // not one such card may appear. The parentheses guard the comma in the braces from the
        // macro.
        EXPECT_NEAR((Card{set, tier}.Copies()), expected, 4 * std::sqrt(expected)) << chest << set << tier;
      }
    }
  }
}

TEST(Cards, TheDetailViewTellsLevelBonusAndProgress) {
  Game game;
  game.Start(Save().Table("ItemCardsArray", "[[0,4,5,0,0,10,12],[0,0,0,0,0,0,0],[0,0,0,0,0,0,0],[0,0,0,0,0,0,0]]"));
  game->Tap("OpenCards");
  // Five copies reach level 2 and ten reach level 3, so 4 copies read "4 / 5" and 5 read "5 / 10".
  // The bonus grows with the level: tier 5 at level 3 gives 210%, hence x3.1.
  const std::pair<std::string, std::string> kCases[] = {{"1", "Lvl 1 x1.05 5% 4 / 5"},
                                                        {"2", "Lvl 2 x1.2 20% 5 / 10"},
                                                        {"5", "Lvl 3 x3.1 210% 10 / 15"},
                                                        {"6", "Lvl 3 x4 300% 12 / 15"}};
  for (const auto& [tier, expected] : kCases) {
    game->Tap("SetActiveCard:" + tier);
    const std::string about = game.Text("txtDescription");
    // The percentage is the last word of the description; cutting at the last space keeps that
    // space as the separator.
    EXPECT_EQ(game.Text("txtLevel") + " " + game.Text("txtBoost") + about.substr(about.rfind(' ')) + " " +
                  game.Text("txtStatusProgressBar"),
              expected);
    game->Tap("ActivateCard:" + tier);
    EXPECT_FALSE(game->CanTap("ActivateCard:" + tier));
  }
  game->Tap("SetActiveCard:3");
  EXPECT_FALSE(game->CanTap("ActivateCard:3"));
  // Each card put to use replaced the one before, and tier 3, with no copies, could not.
  EXPECT_EQ(Card::EquippedTier(1), 6);
}

TEST(Cards, EachSetRaisesItsOwnFigureAndTheIncomeAtOnce) {
  Game game;
  game.Start(Save().Caves(1).Hero(1, 1, 1).Table("ItemCardsArray",
                                                 "[[0,0,0,0,0,0,1],[0,0,0,0,0,0,1],[0,0,0,0,0,0,1],[0,0,0,0,0,0,1]]"));
  // The order follows the sets: set 1 raises the first figure, set 4 the last. Comparing the whole
  // array also shows that a card leaves the other three figures alone.
  const auto figures = [] {
    return std::array{Formulas::GetHeroDamage(1), Formulas::GetFarmBaseReward(1), Formulas::GetBankMaxLoad(0),
                      Formulas::GetElevatorMaxLoad(0)};
  };
  auto expected = figures();
  const double income = State::gvIdleCash;
  game->Tap("OpenCards");
  for (int set = 1; set <= Card::kSets; ++set) {
    game.Tap({"SetCardSet:" + std::to_string(set), "SetActiveCard:6", "ActivateCard:6"});
    expected[set - 1] *= 2;
    EXPECT_EQ(figures(), expected);
  }
  EXPECT_GE(State::gvIdleCash, 2 * income);
}

}  // namespace
