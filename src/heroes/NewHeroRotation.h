#pragma once

#include "platform/engine/Node.h"

// Spins a card of the nine-at-once summon about its upright axis for as long as it is shown.
class NewHeroRotation : public Component {
  void OnEnable() override { degrees = 20.f * node().Parent().Index(); }
  void OnFrame() override { node().scale.x = std::abs(std::cos((degrees += 5) * kPi / 180)); }

  float degrees = 0;
};
