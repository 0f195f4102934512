#pragma once

#include "platform/engine/Component.h"

// Counts down to the next free chest.
class ChestTimer : public Component {
 public:
  static inline int gvChestTimer = 0;
  static inline bool gvIsChestTimerFinished = false;
};
