/*
 * Checks the chains of quests, the daily calendar, the daily missions and the long achievements,
 * chiefly for paying exactly once and for showing the right text, sign or picture. Tests set
 * counters directly in the static state, let the game look at them again, and then claim through
 * the buttons. Several call the claiming method once more past a button that is no longer offered,
 * to prove that the method itself refuses. The quest panel serves two chains, and inside an event
 * it follows the event's own.
 */
#include "events/Quests.h"

#include <gmock/gmock.h>

#include "events/AchievmentManager.h"
#include "events/DailyReward.h"
#include "events/ProgressQuestManager.h"
#include "heroes/HeroFunctions.h"
#include "platform/Platform.h"
#include "platform/engine/Scene.h"
#include "platform/storage/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/ItemBonus.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using State = GameState;

// References to the game's own arrays, so writing through them changes the running game. The panel
// does not learn of such a write until Refresh or a change of cash follows.
auto& mainCounters = ProgressQuestManager::gvProgressQuests;
auto& eventCounters = ProgressQuestManager::gvEventProgressQuests;

void Refresh() { The<ProgressQuestManager>()->GetQuestStatus(); }

// Starts the event directly, without its screens, so these tests do not depend on a window being
// open.
void EnterEvent(Game& game) {
  The<PlayerStats>()->BeginFarmEvent();
  The<HeroFunctions>()->ClearAreaFarms(6);
  game->Wait(1);
}

std::string CollectButton(const std::string& name) { return "OpenQuestCongratulationMask:" + name; }

// Returns how many rewards the row paid.
int CollectAll(Game& game, const std::string& name) {
  int paid = 0;
  // Each collect opens a popup that has to be closed before the next one. The limit of 20 ends the
  // loop if a row kept on paying.
  for (; paid < 20 && game->CanTap(CollectButton(name)); ++paid) game.Tap({CollectButton(name), "Close"});
  return paid;
}

TEST(Quests, AQuestShowsItsProgressAndPaysOnce) {
  Game game;
  game.Start(Save().Caves(1).Set("HeroLevelCount", 3));
  EXPECT_EQ(game.Text("txtQuestDescription"), "Raise a hero to level 5");
  EXPECT_EQ(game.Text("txtAmount"), "3 / 5");
  EXPECT_FALSE(game->CanTap("ClaimReward"));

  State::gvHeroLevelCount = 5;
  // One coin is enough to make the game look at the quest again after the direct write to the hero
  // counter.
  The<PlayerStats>()->AddCash(1);
  game->Tap("ClaimReward");
  // By now the next quest is current and not yet met, so this second claim must leave the gems at
  // 10.
  The<ProgressQuestManager>()->ClaimReward();
  EXPECT_EQ(State::gvSuperCash, 10);
  game.Restart();
  // The quest number survived the restart. The no-break space keeps "area" and its number on one
  // line.
  EXPECT_EQ(game.Text("txtQuestDescription"), "Open cave 3 in area\u00a01");
}

TEST(Quests, AClaimKeepsOnlyTheCountersThatALaterQuestMayUse) {
  Game game;
  // The first value is the number of the quest, the others are counters. The saved table has 11
  // values and the array 15, so the rest read as zero.
  game.Start(Save().Table("ProgressQuests", "[29, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1]"));
  game->Tap("ClaimReward");
  // Quest 29 gives way to 30, and of the counters only those at positions 5 and 10 keep their
  // value.
  EXPECT_THAT(mainCounters, testing::ElementsAre(30, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0));
  EXPECT_EQ(State::gvCastleKeys, 10);
  EXPECT_TRUE(ProgressQuestManager::isBuyHeroQuest3to6StarActive);
  EXPECT_FALSE(ProgressQuestManager::isBuyResearchPointQuestActive);
}

TEST(Quests, EventGoldMustStillBeThereAtTheClaim) {
  Game game;
  game.Start(Save().Caves(1));
  EnterEvent(game);
  eventCounters[EventQuestCounter::Quest] = 2;
  // Tops the event's gold up to exactly 3000, the goal of this quest, so that a single coin less
  // makes the difference.
  The<PlayerStats>()->AddCash(3000 - State::gvEventCash);
  EXPECT_TRUE(game->CanTap("ClaimReward"));
  The<PlayerStats>()->AddCash(-1);
  // Unlike a counter of things done, this goal can be lost again: spending the gold before the
  // claim takes the claim away.
  EXPECT_FALSE(game->CanTap("ClaimReward"));
  The<PlayerStats>()->AddCash(1);
  game->Tap("ClaimReward");
  EXPECT_EQ(State::gvEventPoints, 10);
  // Only the event's chain moves on; the main chain stays at its first quest.
  EXPECT_EQ(eventCounters[EventQuestCounter::Quest], 3);
  EXPECT_EQ(mainCounters[QuestCounter::Quest], 0);
}

TEST(Quests, AFinishedChainPaysNothingEvenWhileTheOtherIsDue) {
  Game game;
  game.Start(Save().Caves(1).Set("HeroLevelCount", 5));
  EnterEvent(game);
  // 125 is the last quest of the event's chain and 30 caves meet it. Meanwhile the main chain's
  // hero quest is due as well, and it must not be paid in its place.
  eventCounters[EventQuestCounter::Quest] = 125;
  eventCounters[EventQuestCounter::Caves] = 30;
  Refresh();
  game->Tap("ClaimReward");
  EXPECT_EQ(game.Text("txtQuestDescription"), Tr("theEnd"));
  EXPECT_FALSE(game->CanTap("ClaimReward"));
  // Goes past the disabled button. The tickets must stay at the 100 that the last quest paid.
  The<ProgressQuestManager>()->ClaimReward();
  EXPECT_EQ(State::gvEventPoints, 100);
  EXPECT_EQ(State::gvEventGems, 0);
}

// Past the last quest of a chain the panel shows a trophy, with no caption, bar or claim: the reward of the last
// quest would promise what never comes.
TEST(Quests, AFinishedChainShowsATrophyAndNothingToClaim) {
  Game game;
  game.Start(Save().Caves(1));
  // The main quests are numbered 0 to 133, so 134 is the first number past the end.
  mainCounters[QuestCounter::Quest] = 134;
  Refresh();
  ProgressQuestManager& quests = *The<ProgressQuestManager>();
  EXPECT_EQ(game.Text("txtQuestDescription"), Tr("theEnd"));
  // Compares with the very picture that the collection hands out for that name, not with a
  // look-alike.
  EXPECT_EQ(quests.rewardImage->picture(), Host().pictures->Find("icons/trophy"));
  EXPECT_TRUE(quests.rewardImage->node().IsShown());
  for (const auto& label : {quests.txtBonusAmount, quests.txtBonusAmountGems, quests.txtEventBonusAmount}) {
    EXPECT_EQ(label->text(), "");
  }
  EXPECT_FALSE(quests.loadingBar->node().IsShown());
  EXPECT_FALSE(quests.btnClaim->IsShown());
  EXPECT_FALSE(game->CanTap("ClaimReward"));
}

// The coins, gems and tickets that are on their way to a counter.
int FlyingFigures(const Node& node) {
  int flying = 0;
  for (const Node& child : node.Children()) {
    // Counts the shown children of nodes named "spawner". The comparison adds 0 or 1, and the
    // recursion covers the whole tree below the node passed in.
    flying += node.name == "spawner" && child.IsShown();
    flying += FlyingFigures(child);
  }
  return flying;
}

// Each row gives the sounds expected from one claim. The rows with two sounds are also the ones
// whose reward flies, as ten figures; the others play one sound and send nothing.
TEST(Quests, GemsAndTicketsFlyFromTheClaimAndNothingElseDoes) {
  const struct {
    const char* name;
    Save save;
    std::function<void(Game&)> prepare;
    std::string collect;
    std::vector<int> sounds;
  } cases[] = {{"a quest's gems", Save().Caves(1).Set("HeroLevelCount", 5), [](Game&) {}, "ClaimReward", {0, 0}},
               {"a quest's keys",
                Save().Table("ProgressQuests", "[29, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1]"),
                [](Game&) {},
                "ClaimReward",
                {13}},
               {"a quest's event tickets",
                Save().Caves(1),
                [](Game& game) {
                  EnterEvent(game);
                  eventCounters[EventQuestCounter::Quest] = 2;
                  The<PlayerStats>()->AddCash(3000);
                },
                "ClaimReward",
                {0, 0}},
               {"a mission's gems",
                Save().Caves(1),
                [](Game& game) {
                  State::gvDailyUpgradedElevatorLvl = 7;
                  game->Tap("OpenMissions");
                },
                CollectButton("DailyElevatorUpgrade"),
                {0, 0}},
               {"an achievement's potion",
                Save().Caves(3),
                [](Game& game) {
                  game.Tap({"OpenMissions", "OpenAchievements"});
                },
                CollectButton("FarmArea1Upgrade"),
                {11}}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Game game;
    game.Start(row.save);
    row.prepare(game);
    // Drops what the preparation played, such as the taps that open the missions, so only the
    // claim's own sounds are compared.
    game->TakeJournal();
    game->Tap(row.collect);
    EXPECT_EQ(game->TakeJournal().sounds, row.sounds);
    // Looked at directly after the tap, with no wait in between, while the figures are still on
    // their way.
    EXPECT_EQ(FlyingFigures(game->scene().canvas()), row.sounds.size() == 2 ? 10 : 0);
  }
}

// Instant gold and chests are told by their pictures alone; a boost, keys and gems by a caption too.
TEST(Quests, OnlyRewardsWithAnAmountOrATimeHaveACaption) {
  const struct {
    int quest;
    const char *reward, *caption, *gemsCaption;
  } cases[] = {{7, "instant gold, 10 minutes", "", ""},
               {20, "instant gold, 15 minutes", "", ""},
               {9, "a common chest", "", ""},
               {8, "an uncommon chest", "", ""},
               {1, "a boost", "x2 1m", ""},
               {5, "keys", "10", ""},
               {0, "gems", "", "10"}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.reward);
    Game game;
    // Starts the game at the quest of the row, so the captions are those of its reward.
    game.Start(Save().Caves(1).Table("ProgressQuests", "[" + std::to_string(row.quest) + "]"));
    EXPECT_EQ(game.Text("txtBonusAmount"), row.caption);
    EXPECT_EQ(game.Text("txtBonusAmountGems"), row.gemsCaption);
  }
}

TEST(Quests, EveryQuestFitsThePanelInEveryLanguage) {
  Game game;
  game.Start(Save().Caves(1));
  // The number is a reference to the quest counter itself, so the loop steps the game through its
  // quests. It goes up to and including the length, where the closing text has to appear, and not
  // one quest sooner.
  const auto walk = [&](int& number, int length) {
    for (const LanguageInfo& language : kLanguages) {
      Host().localization->SetLanguage(language.language);
      for (number = 0; number <= length; ++number) {
        Refresh();
        EXPECT_EQ(game.Text("txtQuestDescription") == Tr("theEnd"), number == length);
        // Looks at all the texts on the screen, because a long quest line could also push its
        // neighbours out of place.
        for (const auto& text : game->Texts()) EXPECT_FALSE(text.overflow) << text.text;
      }
    }
  };
  walk(mainCounters[QuestCounter::Quest], 134);
  // The panel must be in an event before the second walk, or it would go on showing the main
  // chain.
  EnterEvent(game);
  walk(eventCounters[EventQuestCounter::Quest], 126);
}

TEST(Calendar, ACyclePaysOneGiftADayAndStartsOverUnmarked) {
  Game game;
  game.Start(Save().Caves(3).Table("ChestArray", "[1]"));  // With one in stock, no free chest arrives.
  // Counts the tiles with a visible mark, finding the screen anew at each call.
  const auto marks = [] {
    const auto& tiles = ScreenNamed("DailyReward").Child(0).Get<DailyReward>().dayObjects;
    return std::ranges::count_if(tiles, [](const DailyReward::Tile& tile) { return tile.takenMark->IsShown(); });
  };
  for (int day = 0; day < DailyReward::kDays; ++day) {
    game.Tap({"OpenDailyReward", "OpenDailyRewardClaimMask", "CollectDailyReward"});
    // A second claim on the same day, past the button. The count of marks and the sums at the end
    // show that it gives nothing.
    ScreenNamed("DailyReward").Child(0).Get<DailyReward>().CollectDailyReward();
    EXPECT_EQ(marks(), day + 1);
    EXPECT_FALSE(game->CanTap("OpenDailyRewardClaimMask"));
    game->Tap("Close");
    EXPECT_FALSE(game->CanTap("OpenDailyReward"));
    // After the fifth gift three days pass instead of one. The sixth gift still follows, so days
    // missed do not start the cycle over.
    game->MoveClock(day == 4 ? 3 * kDay : kDay);
    // Makes the game take note of the new date right away, which frees the calendar for the next
    // gift.
    The<PlayerStats>()->CheckDate();
    game->Wait(0.1);
  }
  // Written as gifts times gems: 270 + 80 + 180 = 530 over the whole cycle.
  EXPECT_EQ(State::gvSuperCash, 6 * 45 + 4 * 20 + 3 * 60);
  EXPECT_EQ(State::gvHeroTickets, 3);
  // One chest of the first kind came with the save; the other three are gifts.
  EXPECT_THAT(State::gvChestArray, testing::ElementsAre(1 + 3, 2, 2, 1));
  for (const int item : {9, 23, 26, 28, 10, 19}) EXPECT_EQ(ItemBonus::gvItemArray[item][ItemColumn::Owned], 1) << item;
  game->Tap("OpenDailyReward");
  // The day after the last gift begins a new cycle, and the old marks are gone.
  EXPECT_EQ(marks(), 0);
}

TEST(Missions, FiveMissionsAndTheirBonusPayOnceADay) {
  Game game;
  game.Start(Save().Caves(1));
  for (int day = 1; day <= 2; ++day) {
    game->Tap("OpenMissions");
    EXPECT_EQ(game.Text("txtStatusBankQuest"), "0 / 5");
    // These values are enough for all five goals. On the second day the screen first has to read
    // "0 / 5" again, before they are set once more.
    State::gvDailyUpgradedElevatorLvl = State::gvDailyUpgradedBankLvl = State::gvDailyUpgradedHeroLvl = 7;
    State::gvDailyNumberOfflineCash = State::gvDailyUsedItems = 3;
    game->Wait(1);
    for (const char* mission :
         {"DailyElevatorUpgrade", "DailyBankUpgrade", "DailyHeroUpgrade", "DailyOfflineUpgrade", "DailyUsedItem"}) {
      // Asked before each of the five collects, so the bonus is shown to stay shut until the last
      // mission has been collected, not merely fulfilled.
      EXPECT_FALSE(game->CanTap(CollectButton("DailyQuestCompletion")));
      EXPECT_EQ(CollectAll(game, mission), 1) << mission;
    }
    EXPECT_TRUE(The<AchievmentManager>()->TabDailyMissionsSign[0]->IsShown());  // The bonus lights its tab.
    EXPECT_EQ(CollectAll(game, "DailyQuestCompletion"), 1);
    EXPECT_FALSE(The<AchievmentManager>()->TabDailyMissionsSign[0]->IsShown());
    // Tries the bonus again past its button. The gems checked next show that it paid nothing more.
    The<AchievmentManager>()->OpenQuestCongratulationMask(Achievment::DailyQuestCompletion);
    // The five missions and the bonus bring 150 gems a day together, so 300 after the second day.
    EXPECT_EQ(State::gvSuperCash, 150 * day);
    game->Tap("Close");
    game->MoveClock(kDay);
  }
}

// The tabs tell of what is due behind them, the bonus for all five too; the main screen's sign tells of the five
// missions and of the long series.
TEST(Missions, TheSignsTellOfWhatIsDueAndTheMainOneNotOfTheBonus) {
  // Marks the five missions as collected, which leaves the bonus as the only thing due.
  const auto allFive = [] {
    State::gvDailyElevatorUpgrade = State::gvDailyBankUpgrade = State::gvDailyHeroUpgrade = true;
    State::gvDailyOfflineUpgrade = State::gvIsDailyItemUsed = true;
  };
  const struct {
    const char* name;
    Save save;
    std::function<void()> prepare;
    bool missionsTab, seriesTab, main;
  } cases[] = {
      {"nothing", Save().Caves(1), [] {}, false, false, false},
      {"a mission", Save().Caves(1), [] { State::gvDailyUpgradedElevatorLvl = 7; }, true, false, true},
      {"the bonus for all five", Save().Caves(1), allFive, true, false, false},
      {"the bonus, claimed", Save().Caves(1),
       [&] {
         allFive();
         AchievmentManager::gvAreDailyQuestsCompleted = true;
       },
       false, false, false},
      {"a series", Save().Caves(1).Set("LoginMultipleDaysCount", 9), [] {}, false, true, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Game game;
    game.Start(row.save);
    row.prepare();
    // Passing through the screen brings the signs up to date before they are read.
    game.Tap({"OpenMissions", "Close"});
    const AchievmentManager& signs = *The<AchievmentManager>();
    EXPECT_EQ(signs.TabDailyMissionsSign[0]->IsActive(), row.missionsTab);
    EXPECT_EQ(signs.TabAchievmentsSign[0]->IsActive(), row.seriesTab);
    EXPECT_EQ(signs.AchievmentCollectableSign->IsActive(), row.main);
  }
}

TEST(Achievements, EveryMilestonePassedIsPaidByItsOwnCollect) {
  Game game;
  // The number of caves goes to the area named just before it: 7 to area 2 and 30 to area 1, which
  // also remains the current one.
  game.Start(Save()
                 .Area(2)
                 .Caves(7)
                 .Area(1)
                 .Caves(30)
                 .Set("UnlockedAreas", 4)
                 .Set("AreaRewardCount", 2)
                 .Set("HeroLevelCount", 250)
                 .Set("ElevatorLevelCount", 100)
                 .Set("BankLevelCount", 50)
                 .Set("GoldCount", 5e9)
                 .Set("DifferentHeroes", 14)
                 .Set("LoginMultipleDaysCount", 9));
  game.Tap({"OpenMissions", "OpenAchievements"});
  game->Wait(0.5);
  const struct {
    const char* name;
    int rewards, gems;
  } kCases[] = {{"FarmArea1Upgrade", 6, 0},      {"FarmArea2Upgrade", 2, 0},    {"FarmArea3Upgrade", 0, 0},
                {"LoginMultipleDays", 3, 60},    {"HeroLevelAchievment", 3, 0}, {"ElevatorLevelAchievment", 2, 100},
                {"BankLevelAchievment", 1, 100}, {"GoldAchievment", 3, 120},    {"CollectHeroesAchievment", 2, 0},
                {"AreaAchievment", 3, 600}};
  for (const auto& [name, rewards, gems] : kCases) {
    // Holds before each row, even the one with no rewards, since the rows after it still have
    // something to collect.
    EXPECT_TRUE(The<AchievmentManager>()->AchievmentCollectableSign->IsActive());
    // Set back to zero, so that the gems counted afterwards come from this series alone.
    State::gvSuperCash = 0;
    EXPECT_EQ(CollectAll(game, name), rewards) << name;
    EXPECT_EQ(State::gvSuperCash, gems) << name;
  }
  int items = 0;
  for (const ItemRow& item : ItemBonus::gvItemArray) items += item[ItemColumn::Owned];
  // The series that pay no gems pay items instead: 6 + 2 + 3 + 2 = 13.
  EXPECT_EQ(items, 13);
  EXPECT_FALSE(The<AchievmentManager>()->AchievmentCollectableSign->IsActive());
  // With two rewards taken, the series for area 2 shows the next goal, of which seven caves are
  // already open.
  EXPECT_EQ(game.Text("txtStatusFarmArea2Quest"), "7 / 10");
  EXPECT_EQ(game.Text("txtHeroRewardLevel"), "Raise a hero to level 300");
  // All six rewards for area 1 have been collected, so its task is no longer on the screen.
  EXPECT_FALSE(game.Shows("Open caves in area 1"));
}

}  // namespace
