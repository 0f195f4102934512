#include "events/ProgressQuestManager.h"
#include "heroes/HeroTrainingTutorial.h"
#include "platform/engine/Node.h"
#include "platform/ui/Screen.h"
#include "progression/CardManager.h"
#include "progression/CastleManager.h"
#include "progression/RandomBoostTimer.h"
#include "progression/ResearchManager.h"
#include "progression/ResetManager.h"
#include "shop/Guide.h"
#include "shop/MapTutorial.h"
#include "state/PlayerStats.h"

void PlayerStats::ProveMapTutorial() {
  if (!gvIsTutorialDone) return;
  const bool knowsTraining = HeroTrainingTutorial::gvIsHeroTrainingTutorialDone;
  if (gvIsHeroTrainingUnlocked && !knowsTraining) {
    MapTutorial::StartMapTutorial("Training");
  } else if (CastleManager::gvIsCastleUnlocked && !MapTutorial::gvIsCastleTutorialDone) {
    ScreenNamed("CaveHeroes").Hide();  // The hero inventory would stand in the lesson's way.
    MapTutorial::StartMapTutorial("Castle");
  } else if (ResearchManager::gvIsLibraryUnlocked && !MapTutorial::gvIsLibraryTutorialDone && knowsTraining) {
    MapTutorial::StartMapTutorial("Library");
  } else if (ResetManager::gvIsResetTowerUnlocked && !MapTutorial::gvIsResetTutorialDone) {
    MapTutorial::StartMapTutorial("Reset");
  } else if (gvFarmNumberArray[0] >= 9) {
    StartEventTutorial();
  }
}

// A quest may have waited for it, and another tutorial may be due.
void PlayerStats::OnTutorialFinished() {
  progressQuestManager->GetQuestStatus();
  ProveMapTutorial();
}

void PlayerStats::StartEventTutorial() {
  if (std::exchange(gvIsEventTutorialDone, true)) return;
  The<Guide>()->Teach({.name = "Event",
                       .steps = {{"tutorialEventNews", "Main", "OpenEvent", [] { return Guide::IsOpen("Event"); }},
                                 Guide::Explaining("tutorialEvent", "Event", "StartDungeonEvent")},
                       .needsMap = true});
}

void PlayerStats::ProveItemsTutorial() {
  if (gvIsItemsTutorialDone) return;
  The<Guide>()->Teach({.name = "Items",
                       .steps = {Guide::Explaining("tutorialBoostItems", "Items", "RefreshBoostInventory"),
                                 Guide::Explaining("tutorialGoldItems", "Items", "RefreshInstantInventory")},
                       .onFinish = [] { gvIsItemsTutorialDone = true; }});
}

// The panel teaches it, with the first card that the player owns. That card equipped already, perhaps before the game
// was closed in the lesson's last step, leads there at once: there is nothing left to equip, and the lesson's end
// switches the random bonus on as the equip would have. Another tier of its set equipped is no such end.
void PlayerStats::ActivateCardTutorial() {
  Lesson lesson{.name = "Cards", .onFinish = [] { The<CardManager>()->FinishCardTutorial(); }};
  const auto reached = [](int step) { return The<CardManager>()->TutorialStep() >= step; };
  for (int card = 0; card < 24 && lesson.steps.empty(); ++card) {
    const int set = card / 6 + 1, tier = card % 6 + 1;
    if (gvItemCardsArray[set - 1][tier] == 0) continue;
    const auto isEquipped = [=] { return reached(3) || gvItemCardsArray[set - 1][0] == tier; };
    lesson.steps = {{"tutorialCardSet", "Cards", "SetCardSet:" + std::to_string(set), [=] { return reached(2); }},
                    {"tutorialCardPick", "Cards", "SetActiveCard:" + std::to_string(tier),
                     [=] { return isEquipped() || The<CardManager>()->ButtonEquipSlot[tier - 1]->IsShown(); }},
                    {"tutorialCardEquip", "Cards", "ActivateCard:" + std::to_string(tier), isEquipped}};
  }
  lesson.steps.push_back(
      {.words = "tutorialCardDone", .screen = "Cards", .onBegin = [] { The<CardManager>()->PassEquipStep(); }});
  The<Guide>()->Teach(std::move(lesson));
}
