#include "progression/InventoryItems.h"
#include "progression/ItemBonus.h"
#include "progression/RandomBoostTimer.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "state/PlayerStats.h"

void BuildBoostScreens(Scene& scene) {
  Node& later = scene.canvas().AddChild("later").Hide();
  later.AddThe<ItemBonus>();
  later.AddThe<InventoryItems>();
  later.AddThe<RandomBoostTimer>();
}
