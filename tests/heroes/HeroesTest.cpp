/*
 * Plays scenes of the hero system through named buttons and a few direct calls: summoning, the
 * cave inventory, levels, merging, the album and the map. A test describes a saved game with Save,
 * starts it in a Game, taps and lets game time pass, then compares the static tables and purses of
 * GameState or the texts on screen with what it expects. Where a test restarts the game first, the
 * figures it reads are those that survived quitting. An event has hero tables and gems of its own,
 * so a test that enters one has to look at both sides.
 */
#include <gmock/gmock.h>

#include "heroes/HeroAlbum.h"
#include "heroes/HeroFunctions.h"
#include "heroes/HeroPortrait.h"
#include "heroes/OpenFarmInventory.h"
#include "heroes/SummonShow.h"
#include "heroes/TrainingsManager.h"
#include "managers/HeroEffectTimer.h"
#include "platform/figures/Figure.h"
#include "platform/ui/Text.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using State = GameState;
using testing::ElementsAre;

// Row 0 of the hero table holds no hero and is skipped, so the first value belongs to row 1 and a
// table of size 1 gives an empty list. Values stay in table order, which is not the order in which
// the screens list the heroes.
std::vector<int> Column(HeroColumn column) {
  std::vector<int> values;
  for (size_t row = 1; row < State::Heroes().size(); ++row) values.push_back(State::Heroes()[row][column]);
  return values;
}

// The purse holds just enough for the dearest rows: nine top heroes at 500 gems make 4500, and
// nine low ones take nine tickets. The gems and tickets columns are what was spent, the keys
// column what was gained, at 1, 5 or 30 per hero by tier. The first two rows quit the same summon
// at 1 and at 3.2 seconds: the early one leaves neither hero nor charge. The nine top heroes are
// kept and paid for even with no wait at all.
TEST(Summons, EachHeroIsAddedAndChargedOnceWheneverThePlayerQuits) {
  const struct {
    const char* button;
    double quitAfter;
    int heroes, gems, tickets, keys, fewestStars;
  } cases[] = {{"NewLowHero", 1, 0, 0, 0, 0, 1},        {"NewLowHero", 3.2, 1, 0, 1, 1, 1},
               {"NewMidHero", 3.2, 1, 100, 0, 5, 3},    {"NewTopHero", 9, 1, 500, 0, 30, 5},
               {"NewLowHerox9", 12, 9, 0, 9, 9, 1},     {"NewMidHerox9", 2, 9, 900, 0, 45, 3},
               {"NewTopHerox9", 0, 9, 4500, 0, 270, 5}, {"WatchAd:18", 3.2, 1, 0, 0, 5, 3}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.button);
    Game game;
    game.Start(Save().Set("SuperCash", 4500).Set("HeroTickets", 9).Set("isNoAdsActive", true));
    game.Tap({"OpenSummon", row.button});
    // While a summon is under way, the player can neither begin another nor leave the screen.
    EXPECT_FALSE(game->CanTap("NewMidHero") || game->CanTap("Close"));
    game->Wait(row.quitAfter);
    game.Restart();
    // Each() holds for an empty list, so the row that expects no hero rests on SizeIs alone.
    EXPECT_THAT(Column(HeroColumn::Stars),
                testing::AllOf(testing::SizeIs(row.heroes), testing::Each(testing::Ge(row.fewestStars))));
    EXPECT_EQ(4500 - State::gvSuperCash, row.gems);
    EXPECT_EQ(9 - State::gvHeroTickets, row.tickets);
    EXPECT_EQ(State::gvCastleKeys, row.keys);
  }
}

// A hundred rounds of nine give 900 heroes, so a count divided by 9 is a percentage. The gems
// suffice, as a round costs 900 and the test spends 90,000 of its million.
TEST(Summons, TheMiddleTierKeepsItsOdds) {
  Game game;
  game.Start(Save().Set("SuperCash", 1e6));
  game->Tap("OpenSummon");
  for (int round = 0; round < 100; ++round) {
    game->Tap("NewMidHerox9");
    game->Wait(10);
    game->Tap("CloseX9HeroesDisplay");
  }
  // The four shares add up to 100, so three to six stars is all that this tier gives. The margin
  // grows with the root of the share, as random scatter does: 70 percent may be off by about 5.2
  // points, 3 percent by about 1.9.
  for (const auto& [stars, percent] : {std::pair{3, 70}, {4, 20}, {5, 7}, {6, 3}}) {
    EXPECT_NEAR(std::ranges::count(Column(HeroColumn::Stars), stars) / 9.0, percent, std::sqrt(percent) / 2 + 1);
  }
}

TEST(Summons, NineAtOnceShowEachHerosKeysAsHerCardTurns) {
  const struct {
    const char* button;
    bool isEvent;
    const char* keys;
  } cases[] = {{"NewLowHerox9", false, "+1"},
               {"NewMidHerox9", false, "+5"},
               {"NewTopHerox9", false, "+30"},
               {"NewMidHerox9", true, ""}};
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << row.button << (row.isEvent ? " in an event" : ""));
    Game game;
    game.Start(Save().Caves(1).Set("SuperCash", 4500).Set("HeroTickets", 9));
    if (row.isEvent) {
      // The order matters: the event has to begin before the move to its area, and gems added
      // after the move go into the event's purse, which pays for the nine heroes there.
      The<PlayerStats>()->BeginFarmEvent();
      The<HeroFunctions>()->ClearAreaFarms(6);
      The<PlayerStats>()->AddSuperCash(900);
    }
    // Gives an empty string when no such text is on screen, so "no keys shown" can be compared
    // like any other label.
    const auto keys = [&game] {
      for (const Player::SeenText& text : game->Texts()) {
        if (text.name == "newcastlekeys_text") return text.text;
      }
      return std::string();
    };
    // As they rise, the keys leave the names on the cards in sight.
    const SummonShow& show = *The<SummonShow>();
    // Does nothing while the keys are hidden. Otherwise it compares their box with the inked part
    // of each live name, not with the whole text box, so that empty margins may overlap.
    const auto coverNoName = [&show](int card) {
      if (!show.NewCastleKeys->IsShown()) return;
      for (const SummonShow::Slot& slot : show.slots) {
        slot.front->Visit([&](Node& node) {
          const Text* name = node.Find<Text>();
          if (name && name->IsLive()) {
            EXPECT_FALSE(show.NewCastleKeys->CanvasBox().Touches(name->InkBox())) << name->text() << ", card " << card;
          }
        });
      }
    };
    game.Tap({"OpenSummon", row.button});
    game->Wait(1);
    EXPECT_EQ(keys(), "");
    for (int card = 1; card <= 9; ++card) {
      // The first card is looked at 1.2 seconds after the tap and the others 1.1 seconds apart,
      // which puts the ninth at 10 seconds. The seven short waits that follow cover 2.1 seconds
      // more, by the end of which the last label must be gone.
      game->Wait(card == 1 ? 0.2 : 1.1);
      EXPECT_EQ(keys(), row.keys) << "card " << card;
      coverNoName(card);
    }
    for (int rise = 0; rise < 7; ++rise) {
      game->Wait(0.3);
      coverNoName(9);
    }
    EXPECT_EQ(keys(), "");
  }
}

// The summon is begun and paid for in the event, then the area changes before it has finished. The
// 100 ordinary gems must stay untouched, the event's 100 must be spent, and the hero must join the
// event's table.
TEST(Summons, OneThatAnAreaSwitchCutsShortBelongsToTheAreaLeft) {
  Game game;
  game.Start(Save().Set("SuperCash", 100));
  The<HeroFunctions>()->GetEventRouletteHero(23);
  EXPECT_EQ(State::gvEventHeroArray.size(), 2);
  The<PlayerStats>()->BeginFarmEvent();
  The<HeroFunctions>()->ClearAreaFarms(6);
  The<PlayerStats>()->AddSuperCash(100);
  game.Tap({"OpenSummon", "NewMidHero"});
  The<HeroFunctions>()->ClearAreaFarms(1);
  game->Wait(5);
  EXPECT_EQ(game.TopScreen(), "Main");
  EXPECT_THAT((std::vector<double>{State::gvSuperCash, State::gvEventGems, 1. * State::gvEventPoints}),
              ElementsAre(100, 0, 10));
  EXPECT_EQ(State::gvHeroArray.size(), 1);
  // Row 0 and one hero. Had the roulette hero from before the event stayed in the table, the
  // summoned one would have made the size 3.
  EXPECT_EQ(State::gvEventHeroArray.size(), 2);
}

TEST(Inventory, AfterASaleEachRowStillMeansTheHeroItShows) {
  Game game;
  game.Start(Save().Caves(1).Hero(11).Hero(30).Hero(12).Hero(23));
  game.Tap({"OpenCaveHeroes", "OpenSellHero#2", "SellAndDeleteHero"});
  // The second entry of the sale list was hero 23, who is in row 4 of the table, so a position on
  // screen must be translated into a row. A sale empties the row instead of removing it, which
  // keeps the numbers of the other rows valid.
  EXPECT_THAT(Column(HeroColumn::Id), ElementsAre(11, 30, 12, 0));
  EXPECT_EQ(State::gvSuperCash, 5);
  const std::string shown = game.Text("name_text", 2);
  game.Tap({"SetHeroInFarm#2"});
  EXPECT_EQ(game.Text("assigned_heroName_text"), shown);

  game.Tap({"SetHeroInFarm#1"});
  // Only one row may name cave 1. Hero 30 takes it over, and the hero assigned just before goes
  // back to 0.
  EXPECT_THAT(Column(HeroColumn::FarmID), ElementsAre(0, 1, 0, 0));
  game.Tap({"UnequipHero"});
  EXPECT_EQ(State::gvIdleCash, 0);
}

// Cave 1 has hero 5 at work and cave 2 is empty. The button to summon appears only with nobody to
// spare, while the arrow still points when there is one spare hero and stops at two.
TEST(Inventory, OnlyAnEmptyCaveOffersToHireAHeroOrPointsAtOne) {
  const struct {
    int cave, spareHeroes;
    bool offersToHire, points;
  } cases[] = {{1, 0, false, false}, {1, 1, false, false}, {1, 2, false, false},
               {2, 0, true, true},   {2, 1, false, true},  {2, 2, false, false}};
  for (const auto& [cave, spareHeroes, offersToHire, points] : cases) {
    SCOPED_TRACE(testing::Message() << "cave " << cave << " with " << spareHeroes << " to spare");
    Save save = Save().Caves(2).Hero(5, 1, 1);
    for (int hero = 1; hero <= spareHeroes; ++hero) save.Hero(hero);
    Game game;
    game.Start(save);
    game->Tap("OpenCaveHeroes#" + std::to_string(cave));
    EXPECT_EQ(game->CanTap("OpenSummon"), offersToHire);
    EXPECT_EQ(The<OpenFarmInventory>()->softTutorialArrow->IsShown(), points);
  }
}

// Heroes 1 and 2 keep caves 2 and 5. That leaves caves 1, 3, 4 and 6 for three spare heroes, who
// fill them from the top: 11 goes to 1, 23 to 3 and 30 to 4, and cave 6 stays empty.
TEST(Inventory, FillingPutsTheBestHeroesDeepestAndTheyAllFight) {
  Game game;
  game.Start(Save().Caves(6).Hero(1, 90, 2).Hero(2, 90, 5).Hero(11, 90).Hero(30, 90).Hero(23, 90));
  game.Tap({"OpenCaveHeroes#6", "EquipAllHeroes"});
  EXPECT_THAT(Column(HeroColumn::FarmID), ElementsAre(2, 5, 1, 4, 3));
  // Indexes 0, 2 and 3 are caves 1, 3 and 4, the newly filled ones. The product is above zero only
  // once all three have earned something.
  EXPECT_TRUE(game.WaitUntil(
      [] { return State::farmStoreArray[0] * State::farmStoreArray[2] * State::farmStoreArray[3] > 0; }, 3));
  game.Tap({"UnequipAllHeroes"});
  EXPECT_THAT(Column(HeroColumn::FarmID), testing::Each(0));
}

TEST(HeroLevels, TheDiscountSkillsLowerThePriceButMaxOnlyForItsFirstLevel) {
  // The second number is the discounted price of the first level. At full price two levels cost
  // 100 + 116 = 216, more than the 210 at hand, so reaching level 3 proves the discount, and the
  // 116 paid in full proves that it covers one level only. The last price is computed with a float
  // factor because 100 * 0.2f is not exactly 20, and the comparison below would notice.
  for (const auto& [hero, first] : {std::pair{17, 75.0}, {27, 50.0}, {32, 100.0 * 0.2f}}) {
    Game game;
    game.Start(Save().Caves(1).Hero(hero, 1, 1).Set("Cash", 210));
    game.Tap({"StartEffect:1", "OpenHeroUpgrade", "ProveUpgradeCosts:Max", "UpgradeHeroLvl"});
    EXPECT_THAT(Column(HeroColumn::Level), ElementsAre(3));
    EXPECT_DOUBLE_EQ(State::gvCash, 210 - (first + 116));
  }
}

// Both heroes go from level 5 to 105. The one in row 1, below the reset index of 2, brings 20
// gems, and the one in row 2 brings 40, which makes 60.
TEST(HeroLevels, MilestonesPayHalfToHeroesFromBeforeTheReset) {
  Game game;
  game.Start(Save().Caves(3).Hero(1, 5, 1).Hero(2, 5, 3).Set("HeroesResetIndex", 2).Set("Cash", 1e12));
  game.Tap({"OpenHeroUpgrade", "ProveUpgradeCosts:100", "UpgradeHeroLvl"});
  EXPECT_EQ(State::gvSuperCash, 20);
  // Going back from cave 1 wraps round to the deepest hero, in cave 3, and passes over the empty
  // cave 2. The amount of 100 stays chosen, so it needs no second tap.
  game.Tap({"ShowPreviousFarmHero", "UpgradeHeroLvl"});
  EXPECT_EQ(game.Text("actualFarmID_text") + " " + game.Text("start_hero_level", 2), "Cave 3 105");
  EXPECT_EQ(State::gvSuperCash, 60);
}

TEST(Training, AMergeConsumesCopiesAndDoublesTheKind) {
  Game game;
  game.Start(Save().Caves(1).Hero(7, 40, 1).Hero(7, 3).Hero(8).Hero(7).Hero(7, 9).Set("IsHeroTrainingUnlocked", true));
  game.Tap({"OpenMap", "OpenTraining", "OpenAlbum"});
  // Opened from the training screen, the album lets the player pick only kinds that are owned.
  // Opened again below, after both screens are closed, it also shows kind 1.
  EXPECT_FALSE(game->CanTap("GetHeroViewId:1"));
  game.Tap({"GetHeroViewId:7", "MergeHeroes"});
  // A second merge, called without its button, must change nothing: one spare copy is left where
  // four are now needed.
  The<TrainingsManager>()->MergeHeroes();
  // The hero at work and the spare one at level 9 survive. The two weaker spare copies, in rows 2
  // and 4, are used up and their rows emptied.
  EXPECT_THAT(Column(HeroColumn::Id), ElementsAre(7, 0, 8, 0, 7));
  EXPECT_EQ(game.Text("txtHeroAmount") + ", " + game.Text("start_hero_level"), "1 / 4, 1");
  EXPECT_EQ(Formulas::GetHeroDamage(1), 2 * 880);

  game.Tap({"Close", "Close", "OpenAlbum", "GetHeroViewId:1", "ShowPreviousHeroView"});
  EXPECT_TRUE(game.IsOpen("HeroView") && game.Shows("Lilith"));
}

TEST(Album, AKindNeverOwnedIsABlackShadowInTheView) {
  Game game;
  game.Start(Save().Hero(7).Hero(40));
  game->Tap("OpenAlbum");
  const Color shadow{0, 0, 0, 191};  // Three quarters opaque.
  const struct {
    const char* tap;
    int kind;
    Color tint;
  } taps[] = {{"GetHeroViewId:8", 8, shadow},
              {"ShowPreviousHeroView", 7, Color{}},
              {"ShowPreviousHeroView", 6, shadow},
              {"ShowNextHeroView", 7, Color{}},
              {"Close", 0, {}},
              {"GetHeroViewId:1", 1, shadow},
              {"ShowPreviousHeroView", 40, Color{}},
              {"ShowNextHeroView", 1, shadow}};
  // Going back from kind 1 leads to kind 40 and forward again to 1. A kind of 0 marks a tap that
  // closes the view, after which there is no picture to compare. Names are stored from index 0,
  // hence kind - 1.
  for (const auto& [tap, kind, tint] : taps) {
    SCOPED_TRACE(testing::Message() << tap << " to " << kind);
    game->Tap(tap);
    if (kind == 0) continue;
    EXPECT_EQ(The<HeroAlbum>()->HeroView->HeroImage->tint, tint);
    EXPECT_TRUE(game.Shows(HeroFunctions::gvHeroNamesList[kind - 1]));
  }
}

TEST(Map, AnAreaIsBoughtOnceAndEveryHeroFightsOnAfterAVisit) {
  Game game;
  game.Start(
      Save().Caves(3).Hero(30, 60, 1).Hero(6, 60, 2).Hero(23, 60, 3).Set("Cash", 2.3e17).Set("UnlockedAreas", 3));
  game.Tap({"OpenMap"});
  EXPECT_FALSE(game->CanTap("ClearAreaFarms:2") || game->CanTap("UnlockArea:3"));
  game.Tap({"UnlockArea:2"});
  EXPECT_FALSE(game->CanTap("UnlockArea:2"));
  // Of 2.3e17 gold 1e16 is left, so the area costs 2.2e17. The saved value of 3 for the unlocked
  // areas must not change with the purchase.
  EXPECT_DOUBLE_EQ(State::gvCash, 1e16);
  EXPECT_EQ(State::gvUnlockedAreas, 3);
  game.Tap({"ClearAreaFarms:2"});
  game->Wait(1);
  game.Tap({"NewFarmWithCash"});
  game.Restart(6 * kHour);

  game.Tap({"OpenMap"});
  // Six hours away are 21,600 seconds, yet area 1 is credited with 18,000 times its idle rate,
  // which is five hours' worth.
  EXPECT_EQ(game.Text("CashTxtArea1"), Formulas::FormatNumbers(18000 * State::gvIdleCashArray[0]));
  game.Tap({"ClearAreaFarms:1"});
  EXPECT_TRUE(game.WaitUntil(
      [] { return State::farmStoreArray[0] * State::farmStoreArray[1] * State::farmStoreArray[2] > 0; }, 3));
  EXPECT_EQ(game.TopScreen(), "Offline");
}

}  // namespace
