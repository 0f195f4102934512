#pragma once

#include "platform/engine/Component.h"

// The new player's offer on the main screen.
class BundleTimerIcon : public Component {
 public:
  static inline bool gvBundleTimerChecked = false;
};
