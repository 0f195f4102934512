#include "heroes/HeroTrainingTutorial.h"

#include "shop/Guide.h"

void HeroTrainingTutorial::AddPickingSteps(Lesson& lesson) {
  const auto hasSeenAlbum = std::make_shared<bool>(false);
  lesson.steps.push_back(
      {"tutorialTrainingAlbum", "Training", "OpenAlbum", [=] { return *hasSeenAlbum |= Guide::IsOpen("Album"); }});
  lesson.steps.push_back({"tutorialTrainingPick", "Album", "GetHeroViewId", [] { return !Guide::IsOpen("Album"); }});
}
