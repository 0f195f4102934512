#pragma once

#include "events/Reward.h"
#include "platform/engine/Component.h"
#include "state/Tables.h"

// What the lock gates of the event areas pay, and the panels on the gates that promise it.
class FarmLockRewards : public Component {
 public:
  static inline int gvFarmLockRewardNumber = 0;  // The gate whose reward is next, from 1.
  static inline bool gvIsDemolishBtnActive = false, gvIsDemolishTimerActive = false, gvIsUnlockBtnActive = false;

  static std::vector<Reward> RewardsOf(int gate);  // The tickets, then the items.

  void SetFarmLockRewardsActive();
  void GetFarmLockRewards();
  void DisableFarmLockRewards();

  // A panel shows either all of its gate's rewards, or only the tickets while the gate is further off.
  struct Panel {
    Node& node;
    Node& rewards;
    Node& tickets;
    Node& hint;
  };
  std::vector<Panel> panels;

 private:
  void OnStart() override { gvFarmLockRewardNumber = std::max(gvFarmLockRewardNumber, 1); }
};
