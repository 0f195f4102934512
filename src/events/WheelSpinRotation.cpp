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
  rotationArea = static_cast<int>(std::ceil(node().rotation / kSectorDegrees)) * kSectorDegrees;
}

void WheelSpinRotation::OnFrame() {
  accelz = std::clamp(accelz + (spinUp ? kChangePerFrame : -kChangePerFrame), kSlowest, kFastest);
  const float angle = node().rotation + kDeltaTime * accelz * spinSpeed;
  if (!rotationArea || angle < *rotationArea) {
    node().rotation = std::fmod(angle, 360.f);
    return;
  }
  const int rest = *rotationArea % 360;
  node().rotation = rest;
  SetEnabled(false);
  The<WheelOfFortune>()->WheelSpinFinished(rest / kSectorDegrees);
}
