/*
 * Places a ChestManager and the text for PlayerStats' gems on a hidden node, so both exist without
 * a shop on view.
 */
#include "progression/ChestManager.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "state/PlayerStats.h"

void BuildShopScreens(Scene& scene) {
  PlayerStats& stats = *The<PlayerStats>();
  Node& later = scene.canvas().AddChild("later").Hide();
  later.AddThe<ChestManager>();
  stats.gems_text = kit::Label(later, "", {}, {}, {});
}
