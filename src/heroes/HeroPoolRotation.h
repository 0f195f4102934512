#pragma once

#include "platform/engine/Node.h"

// The rune wheel, which speeds up while a summon runs. Its child 0 turns one way, its child 1 the other.
class HeroPoolRotation : public Component {
 public:
  REF(Node, Runes);  // They glow with the speed.
  bool fastRotation = false;

 private:
  static constexpr int rotationSpeed = 15;

  void OnFrame() override {
    accelz = fastRotation ? std::min(accelz + 0.05f, 30.f) : std::max(accelz - 0.2f, 1.f);
    const float angle = std::fmod(node().Child(0).rotation + kDeltaTime * accelz * rotationSpeed, 360.f);
    node().Child(0).rotation = angle;
    node().Child(1).rotation = -2 * angle;
    Runes->SetActive(fastRotation).alpha = accelz / 9;
    Runes->scale = Vec2{1, 1} * (0.6f + accelz / 12);
  }

  float accelz = 1;
};
