/*
 * Parks three components, BuyResearchPoints, CastleManager and CastleTimer, on a hidden canvas
 * node, and gives PlayerStats an empty label there for its castlekeys_text.
 */
#include "progression/BuyResearchPoints.h"
#include "progression/CastleManager.h"
#include "progression/CastleTimer.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "state/PlayerStats.h"

void BuildBuildingScreens(Scene& scene) {
  PlayerStats& stats = *The<PlayerStats>();
  Node& later = scene.canvas().AddChild("later").Hide();
  later.AddThe<BuyResearchPoints>();
  later.AddThe<CastleManager>();
  later.AddThe<CastleTimer>();
  stats.castlekeys_text = kit::Label(later, "", {}, {}, {});
}
