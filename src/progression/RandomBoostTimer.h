#pragma once

#include "platform/engine/Component.h"

// Counts down to the next random bonus, from the moment that the feature is switched on.
class RandomBoostTimer : public Component {
 public:
  static constexpr int kFirstWait = 180, kWait = 300, kOnOffer = -1;

  static inline bool gvIsRandomBoostAvailable = false, gvIsRandomBoostTimerFinished = false;
  static inline int gvRandomBoostTimer = 0;

  REF(Node, randomBoostVideoBtn);

 private:
  void OnEnable() override;
  void OnStep() override;
};
