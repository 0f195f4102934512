#pragma once

#include "platform/engine/Component.h"

// Counts down to the next random bonus.
class RandomBoostTimer : public Component {
 public:
  static inline bool gvIsRandomBoostAvailable = false;
};
