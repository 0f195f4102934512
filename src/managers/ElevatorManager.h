#pragma once

#include "platform/engine/Component.h"

// The elevator's managers.
class ElevatorManager : public Component {
 public:
  static inline double newElvtrManagerCosts = 0;

  void RebuildInventory();
  void ClearAreaElvtrManager();
};
