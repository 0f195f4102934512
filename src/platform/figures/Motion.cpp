/*
 * Bends the brush by the scene's time, wrapped at kHour before the narrowing to float costs
 * precision.
 */
#include "platform/figures/Motion.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Scene.h"

void Sway::Style(Brush& brush) const {
  brush.transform = brush.transform * bend_(static_cast<float>(std::fmod(scene().Time(), kHour)));
}
