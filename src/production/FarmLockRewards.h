#pragma once

#include "platform/engine/Component.h"

// What the lock gates of the event areas pay.
class FarmLockRewards : public Component {
 public:
  static inline int gvFarmLockRewardNumber = 0;
  static inline bool gvIsDemolishBtnActive = false, gvIsDemolishTimerActive = false, gvIsUnlockBtnActive = false;

  void SetFarmLockRewardsActive();
  void GetFarmLockRewards();
  void DisableFarmLockRewards();
};
