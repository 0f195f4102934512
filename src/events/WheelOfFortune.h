#pragma once

#include "platform/engine/Component.h"

// The wheel of fortune of the event areas.
class WheelOfFortune : public Component {
 public:
  static inline int gvSpinsCount = 5;
  static inline bool gvIsDailySpin = false;

  void StartWheelSpin();
};
