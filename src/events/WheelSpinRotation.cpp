/*
 * Turns the wheel in two parts: the Spin routine sets the pace over time, and OnFrame turns the
 * node by it until rotationArea is set, then heads for that angle and reports the sector.
 */
#include "events/WheelSpinRotation.h"

#include <cmath>

#include "events/WheelOfFortune.h"
#include "platform/Platform.h"
#include "platform/engine/Node.h"

namespace {

constexpr float kSlowest = 5, kFastest = 40, kChangePerFrame = 0.5f;

}  // namespace

Routine WheelSpinRotation::Spin() {
  rotationArea.reset();
  accelz = kSlowest;
  spinSpeed = 40;
  spinUp = true;
  co_await Seconds{Host().random.Range(1.5f, 4.f)};
  spinUp = false;
  spinSpeed = 30;
  co_await Seconds{1.8f};
  spinSpeed = 13;
  co_await Seconds{1};
  // Rounded up to the next multiple of 45: from 100 degrees it is 135, sector 3; from 350 it is
  // 360, which becomes sector 0.
  rotationArea = static_cast<int>(std::ceil(node().rotation / kSectorDegrees)) * kSectorDegrees;
}

void WheelSpinRotation::OnFrame() {
  if (!rotationArea) {
    if (spinUp && accelz < kFastest) accelz += kChangePerFrame;
    if (!spinUp && accelz > kSlowest) accelz -= kChangePerFrame;
    node().rotation = std::fmod(node().rotation + kDeltaTime * accelz * spinSpeed, 360.f);
    return;
  }
  // The last stretch at an even pace; where the next step would overshoot, the wheel rests where it is.
  const float step = kDeltaTime * accelz * spinSpeed;
  if (step <= *rotationArea - node().rotation) {
    node().rotation += step;
    return;
  }
  SetEnabled(false);
  The<WheelOfFortune>()->WheelSpinFinished(*rotationArea % 360 / kSectorDegrees);
}
