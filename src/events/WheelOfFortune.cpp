#include "events/WheelOfFortune.h"

void WheelOfFortune::StartWheelSpin() {}
