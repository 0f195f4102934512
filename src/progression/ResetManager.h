#pragma once

#include "platform/engine/Component.h"

// The reset tower.
class ResetManager : public Component {
 public:
  static inline bool gvIsResetTowerUnlocked = false;
};
