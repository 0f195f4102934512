/*
 * Changes a scale in timed steps, with variants that differ in pace and direction.
 */
#pragma once

#include "platform/engine/Node.h"

// Swings its object's scale ten steps one way and ten steps back.
class Pulse : public Component {
 public:
  float waitTime;

 protected:
  Pulse(float wait, Vec2 change) : waitTime(wait), change_(change) {}

 private:
  void OnFrame() override {
    timer_ += kDeltaTime;
    if (timer_ <= waitTime) return;
    timer_ = 0;
    node().scale += countUp_ ? change_ * -1 : change_;
    counter_ += countUp_ ? -1 : 1;
    // Keeps its direction between the ends and turns only at 10 and 0, so the scale returns to
    // where it began.
    countUp_ = countUp_ ? counter_ > 0 : counter_ >= 10;
  }

  Vec2 change_;
  int counter_ = 0;
  bool countUp_ = false;
  float timer_ = 0;
};

// Grows by 10 × 0.07 = 0.7.
struct ScaleReadySign : Pulse {
  ScaleReadySign() : Pulse(0.05f, {0.07f, 0.07f}) {}
};

struct ScaleUI : Pulse {
  ScaleUI() : Pulse(0.07f, {-0.01f, -0.01f}) {}
};

// Becomes 0.4 wider while it gets 0.3 lower.
struct ArrowScaling : Pulse {
  ArrowScaling() : Pulse(0.08f, {0.04f, -0.03f}) {}
};
