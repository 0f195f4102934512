/*
 * Adds the event timer, the lock rewards and the wheel to a single hidden node of the canvas.
 */
#include "events/EventTimer.h"
#include "events/WheelOfFortune.h"
#include "production/FarmLockRewards.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "state/PlayerStats.h"

void BuildEventScreens(Scene& scene) {
  Node& later = scene.canvas().AddChild("later").Hide();
  later.AddThe<EventTimer>();
  later.AddThe<FarmLockRewards>();
  later.AddThe<WheelOfFortune>();
}
