#pragma once

#include "platform/engine/Component.h"

// The calendar of thirty daily rewards.
class DailyReward : public Component {
 public:
  static inline bool gvDailyClaimed = false;
  static inline int gvDailyRewards = 0;
};
