/*
 * Measures what skills do by watching the running game frame by frame, and compares that with the
 * numbers in their descriptions. Watch keeps the wall clock still while frames pass, WatchHaul and
 * WatchFight turn what they see into factors, and the tests divide a run with the skill by one
 * without it. The later tests follow the timers through effect, cooldown and readiness, across
 * restarts, area changes and open panels. Skills run on the wall clock but notice it only in steps
 * of the game, so a test that moves the clock has to wait a little before it looks.
 */
#include <gmock/gmock.h>

#include "events/ProgressQuestManager.h"
#include "heroes/HeroFunctions.h"
#include "managers/BankEffectTimer.h"
#include "managers/ElvtrEffectTimer.h"
#include "managers/HeroEffect.h"
#include "managers/SkillWidgets.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "production/BankAttributes.h"
#include "production/BankController.h"
#include "production/ElevatorAttributes.h"
#include "production/ElevatorController.h"
#include "production/FarmHeroDisplay.h"
#include "production/Health.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using State = GameState;

// Gives the elevator and the bank one manager each, at level 1 and at work in area 1. A kind of 0,
// which is also what a sale leaves in the table, stands for a workplace without one.
Save WithManagers(Save save, int elevatorKind, int bankKind) {
  const auto table = [](int kind) { return "[[0], [" + std::to_string(kind) + ", 1, 1, 1, 1]]"; };
  return save.Table("elvtrManagerArray", table(elevatorKind)).Table("bankManagerArray", table(bankKind));
}

// Holds the wall clock, so that a skill lasts for as long as it is watched.
void Watch(Game& game, int seconds, const Action& afterEachFrame) {
  for (int frame = 1; frame <= seconds * kFramesPerStep; ++frame) {
    game->Wait(kDeltaTime);
    // Each full step of frames moves the clock on by a second, which is taken back here. The
    // callback runs after that, so it sees the held time.
    if (frame % kFramesPerStep == 0) game->MoveClock(-1);
    afterEachFrame();
  }
}

// What a car or a porter is seen to do, in the order of the managers' kinds.
struct Haul {
  double loadingRate = 0, price = 0, load = 0, speed = 0;
};

// The carried load and the source are references because both are used in every frame: the load is
// read as it changes, and the source is written to.
Haul WatchHaul(Game& game, const Node& carrier, const double& carried, double& source, const LevelPanel& panel) {
  Haul haul;
  Vec2 last = carrier.position;
  int standing = 0;
  Watch(game, 20, [&] {
    // Refilled in every frame, so that a load is limited by what the carrier can hold and never by
    // what there is to fetch.
    source = 1e12;
    // The exchange stores the new position and hands back the old one, so the difference is the
    // way covered in this frame.
    const double moved = (carrier.position - std::exchange(last, carrier.position)).Length();
    haul.speed = std::max(haul.speed, moved);
    haul.load = std::max(haul.load, carried);
    // A stop counts as loading only after more than five frames, which leaves out short halts. Its
    // rate is the inverse of its length: 30 frames give 1/30 and 15 give 1/15, a factor of 2. The
    // last stop seen is the one kept.
    if (moved > 0 && standing > 5) haul.loadingRate = 1.0 / standing;
    standing = moved > 0 ? 0 : standing + 1;
  });
  // The clock has been held, so the skill is still running and the price includes its discount.
  haul.price = panel.ProveActualUpgradeCosts();
  return haul;
}

// The number must stand by itself: 50 is not found in 150, 2.50 or 50.5. The pattern also asks for
// one character after it, so a text that ends with the number, or has a full stop right behind it,
// does not match.
void ExpectSays(const std::string& key, double number) {
  EXPECT_THAT(Tr(key), testing::ContainsRegex("(^|[^0-9.])" + Formulas::FormatNumbers(number) + "[^0-9.]")) << key;
}

TEST(Skills, EachManagerDoesWhatHerTextSays) {
  constexpr std::array kColumns{&Haul::loadingRate, &Haul::price, &Haul::load, &Haul::speed};
  // Twelve kinds in three groups of four, the first row for the elevator and the second for the
  // bank. Within a group the order is that of the fields in Haul.
  constexpr double kFactors[][kManagerKinds] = {{2, 0.6, 2, 2, 4, 0.4, 4, 4, 6, 0.2, 6, 6},
                                                {3, 0.6, 3, 3, 5, 0.4, 5, 5, 7, 0.2, 7, 7}};
  for (const bool isBank : {false, true}) {
    const Workplace& workplace = isBank ? Workplace::kBank : Workplace::kElevator;
    const auto watch = [&](int kind, bool started) {
      Game game;
      game.Start(WithManagers(Save().Caves(1), kind, kind));
      // Texts give the change in percent, whichever way it goes: a factor of 0.6 reads as 40 and
      // one of 7 as 600. Rounding removes the floating-point remainder of the subtraction.
      ExpectSays(workplace.EffectKey(kind), std::round(100 * std::abs(kFactors[isBank][kind - 1] - 1)));
      if (started) game->Tap(std::string("StartEffect:") + workplace.name);
      const Node& porter = The<PlayerStats>()->Transporters->Child(0);
      const ElevatorController& car = *The<ElevatorController>();
      // The two workplaces differ in what feeds them: the porter empties the elevator's store, the
      // car that of cave 1.
      return isBank
                 ? WatchHaul(game, porter, porter.Get<BankController>().transportationCash,
                             State::gvStoredElevatorCashArray[0], *The<BankAttributes>())
                 : WatchHaul(game, car.node(), car.elevatorCash, State::farmStoreArray[0], *The<ElevatorAttributes>());
    };
    // The manager is present but her skill is not started, so the comparison below isolates the
    // skill itself.
    const Haul plain = watch(1, false);
    for (int kind = 1; kind <= kManagerKinds; ++kind) {
      SCOPED_TRACE(workplace.EffectKey(kind));
      const Haul haul = watch(kind, true);
      const double factor = kFactors[isBank][kind - 1];
      for (int column = 0; column < 4; ++column) {
        // Kind 7 has column 6 % 4 = 2, the load, with a factor of 4 in the elevator and 5 in the
        // bank. The other three columns must stay at 1, so a skill that also changes something
        // else fails too.
        const double expected = column == (kind - 1) % 4 ? factor : 1;
        EXPECT_NEAR(haul.*kColumns[column] / plain.*kColumns[column], expected, 0.04 * expected) << column;
      }
    }
  }
}

// What a hero is seen to do, against what she does without her skill.
struct Fight {
  double factor = 1;  // Of her hardest hit; kSlays for one that leaves nothing.
  double chance = 1;  // The share of hits that are so hard.
  int reach = 1;      // The monsters that such a hit strikes.
  double speed = 1, gold = 1;
};
// Larger than any real factor in the table of fights, where 10 is the highest, so a killing blow
// sorts last and counts as the hardest.
constexpr double kSlays = 1000;

// The strength of a plain hit follows from hitsToKill. With 10,000 no ordinary hit kills and
// factors can be read from the health lost. With 0.5 a plain hit does twice a monster's health, so
// monsters fall steadily and pay gold.
Fight WatchFight(Game& game, int seconds, double hitsToKill) {
  FarmHeroDisplay& cave = The<PlayerStats>()->Cave(1).Get<FarmHeroDisplay>();
  std::map<Health*, double> monsters;  // With their health a frame ago.
  for (int spawn = 0; spawn < State::MonstersPerCave(); ++spawn) monsters[&cave.Monster(spawn)] = 0;
  const double damage = Formulas::GetFarmHealth(cave.FarmID()) / hitsToKill;
  std::map<std::pair<double, int>, int> hits;  // By factor and reach.
  // Speed and gold start at 0 because they are counted up and maximised below. The other fields
  // keep their default of 1, which is also the result when no hit was seen.
  Fight fight{.speed = 0, .gold = 0};
  int frame = 0;
  Watch(game, seconds, [&] {
    std::map<double, int> struck;
    for (auto& [monster, health] : monsters) {
      monster->damage = damage;
      // Old health minus new. The first frame, which starts from 0, and a monster that returns
      // with full health both give a negative number and are not taken for hits.
      const double lost = std::exchange(health, monster->currentHealth) - monster->currentHealth;
      // By now health holds the new value, so 0 means that the blow killed. Otherwise the loss is
      // rounded to hundredths of a plain hit, which lets equal hits share one key.
      if (lost > 0) ++struck[health > 0 ? std::round(100 * lost / damage) / 100 : kSlays];
    }
    // Empties the store in every frame, so that the maximum is the largest gain of a single frame
    // and not a growing sum.
    fight.gold = std::max(fight.gold, std::exchange(State::farmStoreArray[cave.FarmID() - 1], 0));
    // The first hits were prepared before the watch began.
    if (++frame > 2 * kFramesPerStep && !struck.empty()) ++hits[*struck.rbegin()];
  });
  // Without any hit there is no last entry to read below, and the share would divide by zero.
  if (hits.empty()) return fight;
  for (const auto& [hit, count] : hits) fight.speed += count;
  std::tie(fight.factor, fight.reach) = hits.rbegin()->first;
  // Three frames at the hardest factor out of 30 with hits give a chance of 0.1.
  fight.chance = hits.rbegin()->second / fight.speed;
  return fight;
}

TEST(Skills, EachHeroDoesWhatHerTextSays) {
  // Fields left out mean "as without the skill". Heroes 17, 27 and 32 are missing because their
  // skill lowers the price of a level, which HeroesTest covers.
  const std::map<int, Fight> kFights{{1, {1.5}},
                                     {2, {.speed = 1.2}},
                                     {3, {.gold = 1.1}},
                                     {4, {1.25, 1, 4}},
                                     {5, {2, 0.1}},
                                     {6, {2, 0.2}},
                                     {7, {2}},
                                     {8, {.speed = 1.25}},
                                     {9, {1.5, 1, 4}},
                                     {10, {.gold = 1.2}},
                                     {11, {2, 1, 2}},
                                     {12, {2, 0.9}},
                                     {13, {.speed = 1.3}},
                                     {14, {3, 0.1}},
                                     {15, {.gold = 1.3}},
                                     {16, {3, 0.2}},
                                     {18, {.speed = 1.35}},
                                     {19, {.gold = 1.5}},
                                     {20, {kSlays, 0.1}},
                                     {21, {2, 1, 3}},
                                     {22, {3, 0.3}},
                                     {23, {2.5, 1, 4}},
                                     {24, {2, 1, 4}},
                                     {25, {3, 0.6}},
                                     {26, {.gold = 2}},
                                     {28, {1, 1, 4}},
                                     {29, {5}},
                                     {30, {10}},
                                     {31, {2.5, 1, 4}},
                                     {33, {3, 1, 4}},
                                     {34, {.gold = 4}},
                                     {35, {3, 0.8}},
                                     {36, {.speed = 2}},
                                     {37, {.speed = 1.7}},
                                     {38, {.gold = 0}},
                                     {39, {kSlays, 0.5}},
                                     {40, {kSlays}}};
  for (const auto& [id, expected] : kFights) {
    const std::string key = "heroEffect" + std::to_string(id);
    SCOPED_TRACE(key);
    Game game;
    game.Start(Save().Area(4).Caves(1).Hero(id, 1, 1));
    // Rare hits need a longer watch to show up. Skills of speed keep the 12 seconds of the plain
    // watch, because speed is a bare count of hits and both counts must cover the same time.
    const int seconds = expected.chance < 1 ? 60 : 12;
    const double hitsToKill = expected.gold == 1 ? 10'000 : 0.5;
    const Fight plain = WatchFight(game, 12, hitsToKill);
    game->Tap("StartEffect:1");
    const double wallet = State::gvCash;
    const Fight fight = WatchFight(game, seconds, hitsToKill);
    if (expected.gold == 0) {
      EXPECT_EQ(fight.gold, 0);
      // This skill leaves the cave's store empty and pays straight into the purse, which must grow
      // by more than a plain kill brings.
      EXPECT_GT(State::gvCash, wallet + plain.gold);
    } else if (expected.gold > 1) {
      EXPECT_NEAR(fight.gold / plain.gold, expected.gold, 0.01);
      ExpectSays(key, std::round(100 * (expected.gold - 1)));
    } else if (expected.speed > 1) {
      // The projectile's flight, about half of an attack, takes as long as ever.
      EXPECT_NEAR(fight.speed / plain.speed, 2 / (1 + 1 / expected.speed), 0.07);
      ExpectSays(key, std::round(100 * (expected.speed - 1)));
    } else {
      EXPECT_EQ(fight.factor, expected.factor);
      EXPECT_EQ(fight.reach, expected.reach);
      // The margin alone would accept a chance of 0.1 that never occurs, but then the factor
      // checked above would be that of a plain hit.
      EXPECT_NEAR(fight.chance, expected.chance, 0.15);
      if (expected.factor > 1 && expected.factor < kSlays) ExpectSays(key, expected.factor);
      if (expected.chance < 1) ExpectSays(key, std::round(100 * expected.chance));
    }
  }
}

TEST(Skills, FollowTheWallClockAcrossRestartsAndAreas) {
  Game game;
  game.Start(WithManagers(Save().Caves(1).Hero(30, 1, 1), 4, 0));
  const int pressed = Now();
  game.Tap({"StartEffect:Elevator", "StartEffect:1"});
  // Ends are given in seconds after the press, whatever has happened since, and 0 means that there
  // is no end to check. Each call lets one second pass first.
  const auto expectState = [&](SkillPhase manager, int managerEnd, SkillPhase hero, int heroEnd) {
    game->Wait(1);
    for (const auto& [timer, phase, end] :
         {std::tuple<SkillTimer&, SkillPhase, int>{*The<ElvtrEffectTimer>(), manager, managerEnd},
          {HeroEffectTimer::OfCave(1), hero, heroEnd}}) {
      EXPECT_EQ(timer.phase(), phase);
      if (end > 0) {
        EXPECT_NEAR(Now() + timer.secondsLeft(), pressed + end, 1);
      }
    }
    EXPECT_EQ(The<ElvtrEffectTimer>()->elvtrEffect[4], manager == SkillPhase::Effect);
    EXPECT_EQ(HeroEffectTimer::OfCave(1).effectActive[30], hero == SkillPhase::Effect);
  };
  using enum SkillPhase;
  game.Restart(10);
  expectState(Effect, 30, Effect, 90);
  The<HeroFunctions>()->ClearAreaFarms(2);
  expectState(Vacant, 0, Vacant, 0);
  // About 50 seconds after the press the manager's 30 are over, while the hero's 90 are not. The
  // change happened while neither was in view, so coming back has to work out the phase from the
  // clock.
  game->MoveClock(40);
  The<HeroFunctions>()->ClearAreaFarms(1);
  expectState(Cooldown, 330, Effect, 90);
  game.Restart(60);
  expectState(Cooldown, 330, Cooldown, 180);
  // More than 400 seconds after the press, both cooldowns, which end at 330 and 180, have run out
  // while the game was closed.
  game.Restart(300);
  expectState(Ready, 0, Ready, 0);
}

// The step that finds the cooldown over only clears it; the next step makes the skill ready. So too for a skill that
// is found with both of its ends passed, as its owner comes back into view.
TEST(Skills, AreReadyAtTheStepAfterTheOneThatEndsTheirCooldown) {
  const struct {
    const char* place;
    std::function<SkillTimer&()> timer;
    int seconds;  // Of effect and cooldown.
  } cases[] = {{"1", []() -> SkillTimer& { return HeroEffectTimer::OfCave(1); }, 15 + 540},
               {"Elevator", []() -> SkillTimer& { return *The<ElvtrEffectTimer>(); }, 30 + 300},
               {"Bank", []() -> SkillTimer& { return *The<BankEffectTimer>(); }, 45 + 180}};
  for (const auto& row : cases) {
    for (const bool away : {false, true}) {
      SCOPED_TRACE(testing::Message() << row.place << (away ? ", found on coming back" : ""));
      Game game;
      game.Start(WithManagers(Save().Caves(1).Hero(1, 1, 1), 4, 7));
      const std::string button = std::string("StartEffect:") + row.place;
      game->Tap(button);
      if (away) {
        The<HeroFunctions>()->ClearAreaFarms(2);
        game->Wait(1);
        game->MoveClock(row.seconds + 10);
        The<HeroFunctions>()->ClearAreaFarms(1);
        ASSERT_TRUE(game.WaitUntil([&] { return row.timer().phase() != SkillPhase::Vacant; }, 2));
      } else {
        // Stops two seconds short of the end of the cooldown, so that the running game passes it
        // by itself and the very step that ends it can be caught.
        game->MoveClock(row.seconds - 2);
        const auto isBusy = [&] {
          return row.timer().phase() == SkillPhase::Effect || row.timer().phase() == SkillPhase::Cooldown;
        };
        ASSERT_TRUE(game.WaitUntil([&] { return !isBusy(); }, 4));
      }
      const Button* round = nullptr;
      game->scene().canvas().Visit([&](Node& node) {
        if (node.name == button) round = &node.Get<Button>();
      });
      ASSERT_TRUE(round);
      EXPECT_EQ(row.timer().phase(), SkillPhase::Rested);
      EXPECT_FALSE(round->interactable);
      // A whole step later in a running game; at the first step after the area switch that found it so.
      int frames = 0;
      // The count goes up at each check that does not find the skill ready. The negated count is
      // false from 1 on, so it never ends the wait itself.
      ASSERT_TRUE(game.WaitUntil([&] { return row.timer().phase() == SkillPhase::Ready || !++frames; }, 2));
      EXPECT_LE(frames, kFramesPerStep);
      EXPECT_GE(frames, away ? 1 : kFramesPerStep - 1);
      EXPECT_TRUE(round->interactable);
      if (!away) {
        EXPECT_TRUE(game->CanTap(button));
      }
    }
  }
}

TEST(Skills, AnEffectMovesWithItsHeroAndCountsOnce) {
  Game game;
  game.Start(Save().Caves(2).Hero(7, 1, 1));
  ProgressQuestManager::isSkillQuestActive = true;
  HeroEffectTimer::OfCave(1).Start();
  game->MoveClock(10);

  // Set again before the move, so that a second count would show if the effect were taken for a
  // new start in the other cave.
  ProgressQuestManager::isSkillQuestActive = true;
  State::gvHeroArray[1][HeroColumn::FarmID] = 2;
  // The hero's row and the list of heroes by cave both say where she works, so both must change
  // before the caves are told to look again.
  std::swap(State::gvFarmHeroListArray[0], State::gvFarmHeroListArray[1]);
  for (const int number : {1, 2}) {
    FarmHeroDisplay& cave = The<PlayerStats>()->Cave(number).Get<FarmHeroDisplay>();
    cave.FarmAdded();
    cave.heroEffect->CheckHeroSkill();
    EXPECT_EQ(cave.heroEffectTimerScript->effectActive[7], number == 2);
  }
  // Ten of her 30 seconds had passed in the old cave, and the new one carries on from there.
  EXPECT_EQ(game.Text("EffectCountdownDisplay"), "20s");
  EXPECT_EQ(ProgressQuestManager::gvProgressQuests[QuestCounter::Skills], 1);
}

TEST(Skills, TheCastleLengthensTheEffectAndCanRemoveTheCooldown) {
  Game game;
  game.Start(Save().Caves(1).Hero(31, 1, 1));
  State::gvCastleFactorEffectTime = 2;
  State::gvCastleFactorEffectCooldown = 5;
  game->Tap("StartEffect:1");
  EXPECT_EQ(game.Text("EffectCountdownDisplay"), "01m31s");
  EXPECT_FALSE(game->CanTap("StartEffect:1"));
  game->MoveClock(90);
  // 92 seconds after the start the 91 shown at first are over, and the button works again at once,
  // so no cooldown followed.
  game->Wait(2);
  EXPECT_TRUE(game->CanTap("StartEffect:1"));
}

TEST(Skills, TheDialIsLitWhileTheEffectRunsAndDarkWhileTheSkillRests) {
  constexpr Color kLit{255, 255, 225, 165}, kDark{0, 0, 0, 165};
  for (const std::string place : {"Elevator", "Bank", "1"}) {
    SCOPED_TRACE(place);
    Game game;
    game.Start(WithManagers(Save().Caves(1).Hero(1, 1, 1), 1, 1));
    Node* button = nullptr;
    game->scene().canvas().Visit([&](Node& node) {
      if (node.name == "StartEffect:" + place) button = &node;
    });
    ASSERT_TRUE(button);
    const Image& ring = *button->Parent().Get<SkillTimerSlider>().ring;
    game->Tap("StartEffect:" + place);
    EXPECT_TRUE(ring.node().IsShown());
    EXPECT_EQ(ring.tint, kLit);
    // The effects here last 15 seconds. After 11 the dial must still be lit, after 17 it must be
    // dark, and it stays visible in both phases.
    game->MoveClock(10);
    game->Wait(1);
    EXPECT_EQ(ring.tint, kLit);
    game->MoveClock(5);
    game->Wait(1);
    EXPECT_EQ(ring.tint, kDark);
    EXPECT_TRUE(ring.node().IsShown());
  }
}

TEST(Skills, AnOpenPanelLosesTheDiscountWhenItEnds) {
  Game game;
  game.Start(WithManagers(Save().Levels(20, 20), 10, 0));
  game.Tap({"StartEffect:Elevator", "OpenElevator"});
  const double full = Formulas::GetElevatorUpdateCosts(20);
  // Proves that the panel opened with the discount of kind 10, without which the last check would
  // mean nothing.
  EXPECT_NE(game.Text("elevator_update_costs"), Formulas::FormatNumbers(full));
  game->MoveClock(60);
  game->Wait(2);
  EXPECT_EQ(game.Text("elevator_update_costs"), Formulas::FormatNumbers(full));
}

TEST(Overview, StartsWhatIsReadyAndShowsEachRowItsOwnSkill) {
  Game game;
  game.Start(WithManagers(Save().Caves(3).Hero(1, 1, 1).Hero(30, 1, 3), 0, 4));
  game->Tap("OpenOverview");
  EXPECT_EQ(game.Text("farmNumber_text", 2), "Elevator Manager");
  EXPECT_EQ(game.Text("farmNumber_text", 4), "Cave Number: 2");
  // Buttons are numbered among the rows that have a skill: the bank, cave 1 and cave 3. The second
  // is therefore cave 1, although two rows without a skill are listed as well.
  game->Tap("StartEffect#2");
  game->MoveClock(20);
  game->Wait(1);
  game->Tap("StartAllEffects");
  EXPECT_EQ(game.Text("effectTime_text", 1), "Effect: 30s");
  // Hero 1 takes 15 + 540 = 555 seconds, of which about 21 have passed. The 534 left read 08m54s,
  // and the prefix allows for a few seconds either way.
  EXPECT_THAT(game.Text("effectTime_text", 2), testing::StartsWith("Ready in: 08m5"));
  EXPECT_EQ(game.Text("effectTime_text", 3), "Effect: 01m30s");
  EXPECT_FALSE(game->CanTap("StartEffect"));

  game.Tap({"Close", "OpenOverview"});
  game->MoveClock(200);
  game->Wait(2);  // The step that ends the cooldown, and the one that makes the skill ready.
  game->Tap("StartEffect");
  // Hero 30 needs 180 seconds for effect and cooldown, so hers is the skill that the first free
  // button starts, while hero 1 still rests.
  EXPECT_TRUE(HeroEffectTimer::OfCave(3).effectActive[30]);
}

TEST(Overview, AManagersEffectLastsAsHerTierColumnSays) {
  Game game;
  game.Start(
      Save().Table("bankManagerArray", "[[0], [3, 7, 2, 1, 1]]").Table("elvtrManagerArray", "[[0], [12, 2, 1, 1, 1]]"));
  game->Tap("OpenOverview");
  const std::pair<std::string, std::string> rows[] = {{"LVL. 7", "EFFECT: 30s"}, {"LVL. 2", "EFFECT: 15s"}};
  for (int row = 1; row <= 2; ++row) {
    EXPECT_EQ(std::pair(game.Text("lvl_text", row), game.Text("effectDuration_text", row)), rows[row - 1]);
  }
}

// The minute runs only while the overview is open, and once in a run; the tip then stays.
TEST(Overview, AHerosTipComesAfterAMinuteOfWatchingOnceInARun) {
  Game game;
  game.Start(WithManagers(Save().Caves(1).Hero(1, 1, 1), 0, 4));
  const std::string tip = Tr("videoTipSkills");
  // Reads the two digits after "00m", so "00m30s" gives 30. The pattern is checked first, because
  // any other form would make the conversion throw or cut out the wrong part.
  const auto secondsLeft = [&] {
    const std::string text = game.Text("EffectCooldown");
    EXPECT_THAT(text, testing::MatchesRegex("00m[0-5][0-9]s"));
    return std::stoi(text.substr(3, 2));
  };
  game->Tap("OpenOverview");
  EXPECT_EQ(game.Text("EffectCooldown"), "00m59s");
  EXPECT_FALSE(game.Shows(tip));
  game->Wait(30);
  const int left = secondsLeft();
  EXPECT_NEAR(left, 30, 1);
  game.Tap({"Close", "OpenMap"});
  game->Wait(100);
  game.Tap({"Close", "OpenOverview"});
  // The hundred seconds spent on the map must not count, so the number is the same as before the
  // overview was closed.
  EXPECT_NEAR(secondsLeft(), left, 1);

  ASSERT_TRUE(game.WaitUntil([&] { return game.Shows(tip); }, left + 2));
  // Asking for a text that is not on screen throws, which is how the test tells that the countdown
  // has gone and does not merely stand at zero.
  EXPECT_THROW(game.Text("EffectCooldown"), Refusal);
  game.Tap({"Close", "OpenOverview"});
  EXPECT_TRUE(game.Shows(tip));
  EXPECT_THROW(game.Text("EffectCooldown"), Refusal);

  // The tip is not saved: a new run begins with the full minute again.
  game.Restart();
  game.Tap({"GetOfflineCash", "OpenOverview"});
  EXPECT_EQ(game.Text("EffectCooldown"), "00m59s");
  EXPECT_FALSE(game.Shows(tip));
}

}  // namespace
