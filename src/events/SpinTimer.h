#pragma once

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"

class Text;

// Refills the wheel's stock of spins, also for the time that the game was closed.
class SpinTimer : public Component {
 public:
  static constexpr int kRefillSeconds = 2 * kHour;

  static inline int gvSpinTimer = 0;  // When the next spin is due; 0 while the stock is full.
  static inline bool gvIsSpinTimerFinished = false;

  static void UseSpin();

  REF(Text, spinTimerText);

 private:
  void OnEnable() override { OnStep(); }
  void OnStep() override;
};
