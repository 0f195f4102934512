#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "state/PlayerStats.h"

void BuildTutorials(Scene& scene) {
  PlayerStats& stats = *The<PlayerStats>();
  Node& later = scene.canvas().AddChild("later").Hide();
  stats.Tutorial = later.AddChild("Tutorial");
}
