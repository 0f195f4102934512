#pragma once

#include "platform/engine/Node.h"

// Makes the highlight of a room that the player can afford swell and fade, once in two seconds. Put out, it shows
// nothing but keeps its place in the fade, and lit again it brightens on from there.
class FadeEffectCastleRooms : public Component {
  void OnCreate() override { alpha = node().alpha; }
  void OnEnable() override { countUp = false; }
  void OnFrame() override {
    alpha += countUp ? -kDeltaTime : kDeltaTime;
    node().alpha = alpha;
    countUp = countUp ? alpha > 0 : alpha >= 1;
  }
  void OnDisable() override { node().alpha = 0; }

  float alpha = 1;
  bool countUp = false;  // While it fades.
};
