/*
 * Turns the node each frame by elapsed time, accelz and rotationSpeed, with fmod keeping the angle
 * within one turn.
 */
#pragma once

#include "platform/engine/Node.h"

// Spins its object.
class RotateUI : public Component {
 public:
  explicit RotateUI(int degreesASecond = 30) : rotationSpeed(degreesASecond) {}

  int rotationSpeed;
  float accelz = 1;

 private:
  void OnFrame() override { node().rotation = std::fmod(node().rotation + kDeltaTime * accelz * rotationSpeed, 360.f); }
};
