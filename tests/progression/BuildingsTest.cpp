/*
 * Checks the library, the reset tower and the castle by buying in them through the map's panels
 * and comparing the figures they change before and after. The figures come from Formulas and the
 * static game state, which the tests also set directly to reach rare situations, such as a count
 * of resets near the limit of a double. Panels and timers catch up only as time passes, so a Wait,
 * a WaitUntil or a Restart often stands between a change and its check.
 */
#include <gmock/gmock.h>

#include "platform/engine/Scene.h"
#include "platform/storage/Localization.h"
#include "progression/CastleManager.h"
#include "progression/CastleRooms.h"
#include "progression/CastleTimer.h"
#include "progression/ResetManager.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using State = GameState;

// The 200 research points pay for exactly the twenty books, and the 1000 keys leave room for
// several castle rooms; tests override single values with a further Set.
Save Landlord() {
  return Save()
      .Caves(1)
      .Hero(1, 1, 1)
      .Levels(60, 60)
      .Set("IsCastleUnlocked", true)
      .Set("IsLibraryUnlocked", true)
      .Set("CastleKeys", 1000)
      .Set("ResearchPoints", 200)
      .Set("isNoAdsActive", true);
}

TEST(Library, EachBookOpensTheNextAndRaisesItsFigure) {
  Game game;
  game.Start(Landlord());
  game.Tap({"OpenMap", "OpenLibrary"});
  for (int book = 1; book <= 20; ++book) {
    const auto figure = [book] {
      // Books come in fours, one four to an area: books 1 to 4 belong to area 1, and book 17 gives
      // (17 + 3) / 4 = 5. The formulas go by the current area, so it is switched for the reading
      // and put back at once, before the game takes another step.
      const int shown = std::exchange(State::gvAreaNumber, (book + 3) / 4);
      const std::array figures{Formulas::GetHeroDamage(1), Formulas::GetElevatorMaxLoad(0), Formulas::GetBankMaxLoad(0),
                               Formulas::GetFarmBaseReward(State::FarmIDOf(1))};
      State::gvAreaNumber = shown;
      // The remainder picks the figure: book 1 raises the elevator's load, 2 the bank's, 3 the
      // farm's reward and 4, with remainder 0, the hero's damage.
      return figures[book % 4];
    };
    const double before = figure(), income = State::gvIdleCash;
    EXPECT_FALSE(game->CanTap("Research:ResearchBook" + std::to_string(book + 1)));
    game->Tap("Research:ResearchBook" + std::to_string(book));
    EXPECT_NEAR(figure() / before, 1.05, 0.002) << "book " << book;
    // Hero books raise the income whichever area they belong to. Of the farm books only the third
    // does, as it is the one for area 1, where this save earns.
    EXPECT_EQ(State::gvIdleCash > income, book == 3 || book % 4 == 0) << "book " << book;
  }
  EXPECT_EQ(State::gvResearchPoints, 0);
  EXPECT_FALSE(game->CanTap("Research:ResearchBook1"));
}

TEST(Library, PointsGrowDearer) {
  Game game;
  game.Start(Landlord().Set("Cash", 4e17));
  game.Tap({"OpenMap", "OpenLibrary", "BuyNewResearchPoints:1"});
  EXPECT_DOUBLE_EQ(State::gvResearchCosts, 5.6e15);
  game.Tap({"BuyNewResearchPoints:10"});
  // Each point costs 1.4 times the one before. The figure kept after buying ten is 1 + 1.4 + ... +
  // 1.4^10, eleven terms, which makes 98.74 times the price of the first of them.
  EXPECT_NEAR(State::gvResearchCosts / 5.6e15, 98.74, 0.01);
  // The single point cost 4e15. The ten cost (1.4^10 - 1) / 0.4 = 69.8137 times 5.6e15, which
  // leaves about 5e15, too little for another.
  EXPECT_NEAR(State::gvCash, 4e17 - 4e15 - 69.8137 * 5.6e15, 1e12);
  EXPECT_EQ(State::gvResearchPoints, 211);
  EXPECT_FALSE(game->CanTap("BuyNewResearchPoints:1"));
}

TEST(ResetTower, TradesLevelsForADoubling) {
  Game game;
  game.Start(Save().Caves(1).Hero(1, 40, 1).Hero(2, 7).Set("Cash", 2e16).Set("GoldCount", 2e16));
  game.Tap({"OpenMap", "OpenResetTower", "SetReset"});
  // The tap has already spent the gold, so this second call, made past the button, must change
  // nothing: the factor stays at x2 with x4 as the next, and does not move on to x4.
  The<ResetManager>()->SetReset();
  EXPECT_EQ(State::gvCash, 0);
  EXPECT_EQ(game.Text("currentResetFactorTxt") + game.Text("nextResetFactor2Txt") + game.Text("start_hero_level"),
            "x2x41");
  EXPECT_EQ(Formulas::GetHeroDamage(2), 2 * 440);
  EXPECT_EQ(State::gvHeroesResetIndex, 3);
  ASSERT_TRUE(game.WaitUntil([] { return State::gvCash > 0; }, 60));
  EXPECT_EQ(State::gvCash, 2 * 220);
}

// The tower has no limit of its own: it refuses, and says why, only where one more reset would take what play can
// still reach, the heroes at the highest level that gold can buy, to the largest number.
TEST(ResetTower, GoesOnUntilWhatPlayCanReachWouldPassTheLargestNumber) {
  Game game;
  game.Start(Save().Caves(1).Hero(1, 1, 1).Set("NumberOfResets", 100).Set("GoldCount", 1e300).Set("Cash", 1e100));
  game.Tap({"OpenMap", "OpenResetTower", "SetReset"});
  EXPECT_EQ(State::gvNumberOfResets, 101);
  EXPECT_EQ(game.Text("resetAboutTxt"), Tr("resetAbout"));
  // Each reset doubles, and a double ends just below 2^1024. Starting at 900 brings the edge
  // within a hundred resets, once the hero's own damage is multiplied in.
  State::gvNumberOfResets = 900;
  int resets = 0;
  for (; resets < 100 && game->CanTap("SetReset"); ++resets) {
    // A reset takes all the gold, so it is given back before each try; otherwise the button would
    // go grey for lack of gold and not because of the edge.
    State::gvCash = 1e100;
    game.Tap({"SetReset"});
    game->Wait(1);
    for (const auto& text : game->Texts()) EXPECT_THAT(text.text, testing::Not(testing::ContainsRegex("inf|nan")));
  }
  // Fewer than a hundred means that the tower itself ended the loop, and more than none that it
  // still allowed a reset at 900.
  ASSERT_LT(resets, 100);
  EXPECT_GT(resets, 0);
  EXPECT_EQ(game.Text("resetAboutTxt"), Tr("resetBeyondCounting"));
  for (const LanguageInfo& language : kLanguages) {
    Host().localization->SetLanguage(language.language);
    game->Wait(0.1);
    for (const auto& text : game->Texts()) {
      // Leaving out the first letter matches names with "reset" as well as "Reset".
      const bool inThePanel = text.name.find("eset") != std::string::npos;
      EXPECT_FALSE(inThePanel && text.overflow) << text.name << ": " << text.text;
    }
  }
  Host().localization->SetLanguage(kLanguages[0].language);

  // At the edge the hero at her highest level still deals less than the largest number; one reset more, and not.
  State::gvHeroArray[1][HeroColumn::Level] = Formulas::HighestHeroLevel();
  EXPECT_TRUE(Formulas::IsPayable(Formulas::GetHeroDamage(1)));
  ++State::gvNumberOfResets;
  EXPECT_FALSE(Formulas::IsPayable(Formulas::GetHeroDamage(1)));
}

// An open panel keeps its button in step with the gold: a player who waits with it open is not left before a grey
// button that she can afford.
TEST(ResetTower, TheButtonFollowsTheGoldWhileThePanelIsOpen) {
  Game game;
  game.Start(Save().Caves(1).Hero(1, 1, 1).Set("GoldCount", 2e16).Set("Cash", 1e16));
  game.Tap({"OpenMap", "OpenResetTower"});
  EXPECT_FALSE(game->CanTap("SetReset"));
  The<PlayerStats>()->AddCash(1e16);
  game->Wait(1);
  EXPECT_TRUE(game->CanTap("SetReset"));
  // Neighbouring doubles are 4 apart at 2e16, so taking 1e6 away is a real step below the price
  // and is not lost in rounding.
  The<PlayerStats>()->AddCash(-1e6);
  game->Wait(1);
  EXPECT_FALSE(game->CanTap("SetReset"));
}

// A record keeps its resets whatever their count: beyond the edge, as an edited one may hold, what they double stops at
// the largest number, and the tower says that it can go no further.
TEST(ResetTower, ARecordKeepsItsResetsWhateverTheirCount) {
  // 150 is well below the edge. 2^1023 is the largest power of two that a double holds, 2^5000 is
  // far beyond it, and two thousand million still fits a 32-bit int, so the count itself is kept.
  for (const int saved : {150, 1023, 5000, 2'000'000'000}) {
    SCOPED_TRACE(saved);
    Game game;
    game.Start(Save().Caves(1).Hero(1, 1, 1).Set("NumberOfResets", saved).Set("GoldCount", 1e300).Set("Cash", 1e100));
    game->Wait(2);
    EXPECT_EQ(State::gvNumberOfResets, saved);
    for (const double figure : {State::gvIdleCash, State::gvCash, Formulas::GetHeroDamage(1)}) {
      EXPECT_TRUE(std::isfinite(figure)) << figure;
    }
    game.Tap({"OpenMap", "OpenResetTower"});
    for (const auto& text : game->Texts()) EXPECT_THAT(text.text, testing::Not(testing::ContainsRegex("inf|nan")));
    EXPECT_EQ(game->CanTap("SetReset"), saved == 150);
    EXPECT_EQ(game.Text("resetAboutTxt"), Tr(saved == 150 ? "resetAbout" : "resetBeyondCounting"));
  }
}

TEST(Castle, EachRoomChangesItsFigure) {
  // Maps a room's key to the figure it changes and the ratio expected after its first level: above
  // 1 for loads, speeds and incomes, 0.95 for costs.
  const std::map<std::string, std::pair<std::function<double()>, double>> figures{
      {"TreasureRoom", {[] { return State::gvIdleCash; }, 1.05}},
      {"Kitchen", {[] { return Formulas::GetBankSpeed(0); }, 1.2}},
      {"Library", {[] { return Formulas::GetElevatorMaxLoad(0); }, 1.05}},
      {"DiningHall", {[] { return Formulas::GetHeroUpgradeCosts(9); }, 0.95}},
      {"MagicRoom", {[] { return Formulas::GetElevatorUpdateCosts(9); }, 0.95}},
      {"WineCellar", {[] { return Formulas::GetBankUpdateCosts(9); }, 0.95}},
      {"ArmsChamber", {[] { return Formulas::GetBankMaxLoad(0); }, 1.05}},
      {"Prison", {[] { return State::gvFarmIdleCash; }, 1.05}},
      {"Smith", {[] { return Formulas::GetHeroDamage(1); }, 1.05}},
      {"Alchemy", {[] { return Formulas::GetElevatorSpeed(0); }, 1.2}},
  };
  Game game;
  // The first levels of all the rooms cost 920 keys together, so none may be left after the loop.
  game.Start(Landlord().Set("CastleKeys", 920));
  game.Tap({"OpenMap", "OpenCastle"});
  for (const CastleRoom& room : kCastleRooms) {
    const auto figure = figures.find(room.key);
    // A room without an entry gets 0, which skips the ratio check below. The bathroom and the
    // dormitory are measured after the loop, and the training room has a test of its own.
    const double before = figure == figures.end() ? 0 : figure->second.first();
    game.Tap({std::string("ProveCastleRoom:") + room.key, "SelectRoomToUpgrade", "WatchCastleRoomAd", "Close"});
    game->Wait(1);
    // The factor is the level plus one, so 2 means that the video has finished the first level.
    ASSERT_EQ(room.Factor(), 2) << room.key;
    if (before > 0) {
      EXPECT_NEAR(figure->second.first() / before, figure->second.second, 1e-6) << room.key;
    }
  }
  EXPECT_EQ(State::gvCastleKeys, 0);

  // The bathroom and the dormitory: 15 s become 16, and 540 s become 513.
  game.Tap({"Close", "Close", "StartEffect:1"});
  EXPECT_NEAR(State::gvHeroSkillArray[1][SkillColumn::EffectEnd] - Now(), 16, 0.5);
  ASSERT_TRUE(game.WaitUntil([] { return State::gvHeroSkillArray[1][SkillColumn::EffectEnd] == 0; }, 20));
  EXPECT_NEAR(State::gvHeroSkillArray[1][SkillColumn::CooldownEnd] - Now(), 513, 1.5);
}

TEST(Castle, TheTrainingRoomQuickensTheFight) {
  // Gives the game time at which the first reward lies in the farm's store, or about 20 seconds if
  // none comes. Should neither game see a kill, the test still fails, as 20 is not below 20 *
  // 0.93.
  const auto secondsToAKill = [](int factor) {
    Game game;
    game.Start(Landlord().Set("CastleFactorAttackSpeed", factor));
    game.WaitUntil([] { return State::farmStoreArray[0] > 0; }, 20);
    return game->scene().Time();
  };
  EXPECT_LT(secondsToAKill(6), secondsToAKill(1) * 0.93);
}

TEST(Castle, ABuildEndsInAClosedGameAndThePanelStaysOnTheChosenRoom) {
  Game game;
  game.Start(Landlord());
  game.Tap({"OpenMap", "OpenCastle", "ProveCastleRoom:Bathroom", "SelectRoomToUpgrade"});
  EXPECT_EQ(game.Text("txtCastleRoomTimer"), "Ready in 60m0s");
  // Closing the game for half a minute less than the hour leaves the last 30 seconds to run with
  // the panel open.
  game.Restart(kHour - 30);

  game.Tap({"GetOfflineCash", "OpenMap", "OpenCastle", "ProveCastleRoom:Bathroom", "ShowNextCastleRoom:false"});
  game->Wait(30);
  // The bathroom is finished and keys come in while the prison is chosen; neither may move the
  // panel back to the bathroom.
  The<PlayerStats>()->AddCastleKeys(5);
  EXPECT_EQ(State::gvCastleFactorEffectTime, 2);
  EXPECT_EQ(game.Text("roomHeader"), "Prison Lv. 0");
  game.Tap({"SelectRoomToUpgrade"});
  game.Restart(kHour);
  EXPECT_EQ(State::gvCastleFactorDungeonReward, 2);
  // The bathroom cost 50 and the prison 100, each paid when its build was started.
  EXPECT_EQ(State::gvCastleKeys, 1000 - 50 + 5 - 100);
}

TEST(Castle, AHighlightPutOutShowsNothingAndLitAgainBrightensOnFromWhereItWas) {
  Game game;
  game.Start(Landlord());
  game.Tap({"OpenMap", "OpenCastle"});
  const Node& highlight = *The<CastleManager>()->slots[0].highlight;
  EXPECT_GT(highlight.alpha, 0.95) << "the first time, the fade begins at full strength";
  // Put out by closing the castle, and by spending the keys while it is open.
  const std::pair<Action, Action> outAndIn[] = {
      {[&] { game->Tap("Close"); }, [&] { game->Tap("OpenCastle"); }},
      {[] { The<PlayerStats>()->AddCastleKeys(-1000); }, [] { The<PlayerStats>()->AddCastleKeys(1000); }}};
  for (const auto& [putOut, light] : outAndIn) {
    // Catching the fade halfway tells the cases apart. With 0.5 left, going on gives between 0.5
    // and 0.7 a moment later, a restart from full strength would be near 1, and one from nothing
    // still below 0.3.
    ASSERT_TRUE(game.WaitUntil([&] { return highlight.alpha > 0.3 && highlight.alpha < 0.6; }, 2));
    const float left = highlight.alpha;
    putOut();
    game->Wait(1);
    EXPECT_EQ(highlight.alpha, 0);
    light();
    game->Wait(0.1);
    EXPECT_GT(highlight.alpha, left);
    EXPECT_LT(highlight.alpha, left + 0.2) << "neither from full strength nor from nothing";
  }
}

// A room that stands already is lit while its next level is built, as long as the keys cover that level; a first
// build shows its scaffold alone.
TEST(Castle, ARoomBeingBuiltIsLitWhileTheKeysCoverItsPrice) {
  const struct {
    int level, keys;
    bool lit;
  } cases[] = {{1, 200, true}, {1, 199, false}, {0, 100, false}, {0, 99, false}};
  const CastleRoom& bathroom = kCastleRooms[3];
  // The build is paid for first. At level 1 it costs 100: 200 keys leave 100, which cover that
  // price once more, and 199 leave 99, which do not. At level 0 it costs 50, but the room stays
  // dark with enough keys too.
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << "level " << row.level << ", " << row.keys << " keys");
    Game game;
    game.Start(Landlord().Set("CastleFactorEffectTime", row.level + 1).Set("CastleKeys", row.keys));
    game.Tap({"OpenMap", "OpenCastle", "ProveCastleRoom:Bathroom", "SelectRoomToUpgrade", "Close"});
    game->Wait(1);
    ASSERT_GT(CastleTimer::gvCastleTimerArray[bathroom.row][CastleTimerColumn::End], 0);
    EXPECT_EQ(The<CastleManager>()->slots[bathroom.row].highlight->IsShown(), row.lit);
    EXPECT_TRUE(The<CastleManager>()->slots[bathroom.row].scaffold->IsShown());
  }
}

}  // namespace
