#pragma once

#include "platform/engine/Node.h"

// Pops its window open each time it is shown.
class ScaleEffect : public Component {
 public:
  explicit ScaleEffect(float wait = 0.03f) : waitTime(wait) {}

  float waitTime;

 private:
  void OnEnable() override { Run(Pop()); }

  Routine Pop() {
    for (int stepsLeft = 6; stepsLeft > 0; --stepsLeft) {
      node().scale = Vec2{1, 1} * (1 - 0.05f * stepsLeft);
      co_await Seconds{waitTime};
    }
    node().scale = {1, 1};
  }
};
