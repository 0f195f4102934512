#pragma once

#include <optional>

#include "platform/engine/Component.h"

// Spins its object when enabled: up to speed, down again, and on to just short of the next sector's middle.
class WheelSpinRotation : public Component {
 public:
  static constexpr int kSectorDegrees = 45;

 private:
  void OnEnable() override { Run(Spin()); }
  void OnDisable() override { StopRoutines(); }
  void OnFrame() override;

  Routine Spin();

  float accelz = 0;
  int spinSpeed = 0;  // Degrees a second for each unit of accelz.
  bool spinUp = false;
  std::optional<int> rotationArea;  // The angle to stop at, once it is known.
};
