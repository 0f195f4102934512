/*
 * Teaches the first steps of the game as one long lesson and stores the number of the step that
 * has begun, so that a later start can resume. All steps enter the lesson each time; what is
 * already achieved is recognised by the goals below, which read the game state. Controls stay
 * locked until FinishTutorial opens the full main screen.
 */
#include "shop/TutorialManager.h"

#include "events/ProgressQuestManager.h"
#include "heroes/SummonShow.h"
#include "platform/Platform.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/ScrollView.h"
#include "production/CaveLayout.h"
#include "production/ElevatorController.h"
#include "shop/AudioManager.h"
#include "shop/Guide.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

namespace {

using State = GameState;

constexpr const char* kStepKey = "tutorialStep";

void SetTutorialStep(int step) { Host().preferences->Set(kStepKey, std::to_string(step)); }

bool HasCave() { return State::CavesBought() > 0; }
bool HasHero() {
  return std::ranges::any_of(State::Heroes(), [](const HeroRow& row) { return row[HeroColumn::Id] > 0; });
}
bool IsPlaced() { return State::HeroIndexIn(1) > 0; }
bool HasLevel() { return State::Heroes()[State::HeroIndexIn(1)][HeroColumn::Level] > 1; }
// The three gold goals build on each other: banked gold counts as brought up, and gold brought up
// counts as won. A step therefore stays done after the gold has moved on and its store is empty
// again.
bool GoldIsBanked() { return State::gvIsTutorialTransporterStopFinished; }
bool GoldIsUp() { return State::gvIsTutorialElevatorStopFinished || GoldIsBanked(); }
bool GoldIsWon() { return State::farmStoreArray[0] > 0 || The<ElevatorController>()->elevatorCash > 0 || GoldIsUp(); }

// Either the goal or the open screen completes the step, so a player who has the result already
// need not open the screen.
std::function<bool()> OrOpen(bool (*goal)(), const char* screen) {
  return [=] { return goal() || Guide::IsOpen(screen); };
}

}  // namespace

// Text without a number reads as 0, which starts from the beginning.
void TutorialManager::OnEnable() { StartTutorial(std::atoi(Host().preferences->GetString(kStepKey).c_str())); }

void TutorialManager::StartTutorial(int tutorialStep) {
  ++State::gvSessionID;
  LockControls(true);
  // Example: a stored 9 becomes 10 here, and since 10 > 9 the watched steps below count as done.
  if (tutorialStep == 9) {  // The journey of the gold is not shown twice.
    State::gvStoredElevatorCashArray[0] = 0;
    SetTutorialStep(tutorialStep = 10);
  }
  PlayerStats& stats = *playerStats;
  // The way on leads through a summon, so a save that has lost its ticket gets another.
  if (HasCave() && !HasHero() && State::gvHeroTickets < 1) stats.AddHeroTickets(1);
  const auto watched = [tutorialStep](bool (*goal)()) { return [=] { return tutorialStep > 9 || goal(); }; };
  const auto showSummon = [this] { HeroesBtn->Show(); };
  // The number is what gets stored, not the place in the list. Steps that share one resume alike:
  // closing the game in any step marked 7 brings back a 7. The second step marked 4 has no words
  // and only waits for the summon show to end.
  const std::pair<int, Lesson::Step> steps[] = {
      {1, {.words = "tutorialWelcome", .isDone = [tutorialStep] { return tutorialStep > 1 || HasCave(); }}},
      {2,
       {.words = "tutorialDig",
        .button = "NewFarmWithCash",
        .isDone = HasCave,
        .onNext = [&stats] { stats.NewFarmWithCash(); }}},
      {3,
       {.words = "tutorialOpenSummon",
        .button = "OpenSummon",
        .isDone = OrOpen(HasHero, "Summon"),
        .onBegin = showSummon}},
      {4, {"tutorialSummon", "Summon", "NewLowHero", [] { return HasHero() || The<SummonShow>()->IsRunning(); }}},
      {4, {"", "Summon", "", [] { return !The<SummonShow>()->IsRunning(); }}},
      {7,
       {.words = "tutorialMeet",
        .screen = "Summon",
        .button = "CloseHeroDisplay",
        .isDone = [] { return !The<SummonShow>()->HeroDisplay->IsActive(); },
        .dimsTheRest = false}},
      {7, {"tutorialReturn", "Summon", "Close", [] { return !Guide::IsOpen("Summon"); }}},
      {7, {"tutorialOpenCave", "Main", "OpenCaveHeroes", OrOpen(IsPlaced, "CaveHeroes")}},
      {8, {"tutorialPlace", "CaveHeroes", "SetHeroInFarm", IsPlaced}},
      {9, {"tutorialFight", "Main", "", watched(GoldIsWon)}},
      {9,
       {"tutorialElevator", "Main", "", watched(GoldIsUp),
        []() -> Node& { return The<ElevatorController>()->node().Child("heap"); }}},
      {9,
       {"tutorialPorter", "Main", "", watched(GoldIsBanked),
        [&stats]() -> Node& { return stats.Transporters->Child(0).Child("label"); }}},
      {10, {"tutorialOpenUpgrade", "Main", "OpenHeroUpgrade", OrOpen(HasLevel, "HeroUpgrade")}},
      {11, {"tutorialUpgrade", "HeroUpgrade", "UpgradeHeroLvl", HasLevel}},
      {12, {.words = "tutorialFarewell"}},
  };
  Lesson lesson{.name = "First", .onFinish = [this] { FinishTutorial(); }};
  for (const auto& [number, step] : steps) {
    lesson.steps.push_back(step);
    // Replaces the step's own onBegin, so that one is kept in `also` and run after the number is
    // stored; it is empty for all steps but the one that shows HeroesBtn. Both are captured by
    // value because the list is gone when the lesson runs.
    lesson.steps.back().onBegin = [number = number, also = step.onBegin] {
      SetTutorialStep(number);
      if (also) also();
    };
  }
  guide->Teach(std::move(lesson));
}

void TutorialManager::FinishTutorial() {
  LockControls(false);
  // Must come before SetTopShopButtonsActive, which does nothing while gvIsTutorialDone is false.
  State::gvIsTutorialDone = State::gvIsTutorialElevatorStopFinished = State::gvIsTutorialTransporterStopFinished = true;
  playerStats->SetTopShopButtonsActive();
  playerStats->ShowNewFarmCosts();
  playerStats->ProgressQuests->Show();
  The<ProgressQuestManager>()->GetQuestStatus();
  The<AudioManager>()->PlaySound(Sound::Fanfare);
  playerStats->TutorialFinishEvent(State::gvSessionID);
}

void TutorialManager::LockControls(bool locked) {
  for (const Ref<Node>& control : hiddenControls) control->SetActive(!locked);
  // A player who resumes with a hero keeps the button, since the step that would show it already
  // counts as done.
  HeroesBtn->SetActive(!locked || HasHero());
  playerStats->farmScroll->vertical = !locked;
}
