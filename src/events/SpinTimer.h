#pragma once

#include "platform/engine/Component.h"

// Refills the wheel's stock of spins.
class SpinTimer : public Component {
 public:
  static inline int gvSpinTimer = 0;
  static inline bool gvIsSpinTimerFinished = false;
};
