#pragma once

#include "platform/engine/Component.h"

// Counts down the new player's offer.
class BundleTimer : public Component {
 public:
  static inline int gvNpBundleTimer = 0;
};
