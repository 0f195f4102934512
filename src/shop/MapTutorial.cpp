/*
 * Builds a lesson that leads the player over the map into a building and explains it there. The
 * table gives each building its screen, its texts and the flag that records the lesson as done.
 * Once the lesson ends, OnTutorialFinished looks for the next tutorial that is due.
 */
#include "shop/MapTutorial.h"

#include "heroes/HeroTrainingTutorial.h"
#include "shop/Guide.h"
#include "state/PlayerStats.h"

namespace {

struct Building {
  std::string_view tutorial;
  const char *screen, *news, *invitation, *explanation, *control;
  bool* isDone;
};
constexpr Building kBuildings[] = {
    {"Training", "Training", "tutorialTrainingNews", "openTrainingTutorial", "tutorialTraining", "MergeHeroes",
     &HeroTrainingTutorial::gvIsHeroTrainingTutorialDone},
    {"Castle", "Castle", "tutorialCastleNews", "openCastleTutorial", "tutorialCastle", "ProveCastleRoom:Library",
     &MapTutorial::gvIsCastleTutorialDone},
    {"Library", "Library", "tutorialLibraryNews", "openLibraryTutorial", "tutorialLibrary", "BuyNewResearchPoints:1",
     &MapTutorial::gvIsLibraryTutorialDone},
    {"Reset", "ResetTower", "tutorialResetNews", "openResetTutorial", "tutorialReset", "SetReset",
     &MapTutorial::gvIsResetTutorialDone},
};

}  // namespace

void MapTutorial::StartMapTutorial(std::string_view tutorial) {
  // The name must be in the table, since the search result is used unchecked.
  const Building& building = *std::ranges::find(kBuildings, tutorial, &Building::tutorial);
  const std::string screen = building.screen;
  // Holds its own copy of the name, because the lesson outlives this call.
  const auto isInside = [screen] { return Guide::IsOpen(screen); };
  Lesson lesson{.name = screen,
                .steps = {{building.news, "Main", "OpenMap", [=] { return Guide::IsOpen("Map") || isInside(); }},
                          {building.invitation, "Map", "Open" + screen, isInside}},
                .onFinish =
                    [&building] {
                      *building.isDone = true;
                      // The flag has to be set first: this call leads to ProveMapTutorial, which
                      // would otherwise start the same lesson again.
                      The<PlayerStats>()->OnTutorialFinished();
                    },
                .needsMap = true};
  lesson.steps.push_back(Guide::Explaining(building.explanation, screen, building.control));
  if (tutorial == "Training") HeroTrainingTutorial::AddOwnSteps(lesson);
  The<Guide>()->Teach(std::move(lesson));
}
