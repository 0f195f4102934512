/*
 * Lengthens a lesson that already exists with steps for choosing a hero from the album, then
 * tracks progress through static fields that the steps' isDone checks read. AddOwnSteps arms the
 * first pick, the pick moves openStep to 4, the first merge moves it to 5, and putting the album
 * away ends it all.
 */
#include "heroes/HeroTrainingTutorial.h"

#include "platform/engine/Restartable.h"
#include "shop/Guide.h"
#include "state/PlayerStats.h"

namespace {

using Tutorial = HeroTrainingTutorial;

const Restartable unsaved{Tutorial::isTutorialStep4Ready, Tutorial::openStep};

bool IsDone() { return Tutorial::gvIsHeroTrainingTutorialDone; }

}  // namespace

// The way to the barrack comes first and the explanation of the merge last; the album lies between them.
void HeroTrainingTutorial::AddOwnSteps(Lesson& lesson) {
  isTutorialStep4Ready = true;
  // Inserting before the last step needs a lesson that isn't empty, and keeps the merge step at
  // the back for the line below.
  lesson.steps.insert(
      lesson.steps.end() - 1,
      {{"tutorialTrainingAlbum", "Training", "OpenAlbum", [] { return openStep >= 4 || Guide::IsOpen("Album"); }},
       {"tutorialTrainingPick", "Album", "GetHeroViewId", [] { return openStep >= 4; }}});
  lesson.steps.back().isDone = [] { return openStep >= 5; };
  for (Lesson::Step& step : lesson.steps) {
    // The old check moves into the new one, so finishing the tutorial completes each step at once.
    step.isDone = [isStepDone = std::move(step.isDone)] { return IsDone() || isStepDone(); };
  }
  lesson.onFinish = {};  // The album decides when it is done.
}

void HeroTrainingTutorial::OpenTrainingTutorialStep4() {
  // The exchange lets only the first pick through until AddOwnSteps arms it again.
  if (IsDone() || !std::exchange(isTutorialStep4Ready, false)) return;
  openStep = std::max(openStep, 4);
}

void HeroTrainingTutorial::OpenTrainingTutorialStep5() {
  if (IsDone()) return;
  openStep = 5;
  The<Guide>()->Teach(
      {.name = "TrainingMerged", .steps = {{.words = "tutorialTrainingDone", .screen = "Training", .isDone = IsDone}}});
}

void HeroTrainingTutorial::PutAwayAlbum() {
  if (std::exchange(gvIsHeroTrainingTutorialDone, true)) return;
  The<PlayerStats>()->OnTutorialFinished();
}
