#pragma once

#include "platform/engine/Node.h"

// Makes the highlight of a room that the player can afford swell and fade, once in two seconds.
class FadeEffectCastleRooms : public Component {
  void OnEnable() override { countUp = false; }
  void OnFrame() override {
    node().alpha += countUp ? -kDeltaTime : kDeltaTime;
    countUp = countUp ? node().alpha > 0 : node().alpha >= 1;
  }

  bool countUp = false;
};
