#pragma once

#include "platform/engine/Component.h"

// The four chests of the shop.
class ChestManager : public Component {
 public:
  static inline bool gvIsChestVideoAvailable = true;
};
