/*
 * Places two quest managers on one hidden canvas node, so they exist in the scene without being
 * seen.
 */
#include "events/AchievmentManager.h"
#include "events/ProgressQuestManager.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "state/PlayerStats.h"

void BuildQuestScreens(Scene& scene) {
  Node& later = scene.canvas().AddChild("later").Hide();
  later.AddThe<AchievmentManager>();
  later.AddThe<ProgressQuestManager>();
}
