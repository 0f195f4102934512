#pragma once

#include "platform/engine/Component.h"

class ChestManager;
class Text;

// Counts down to the next free chest, from when the last common one was opened.
class ChestTimer : public Component {
 public:
  static inline int gvChestTimer = 0;  // A timeStamp; 0 while nobody waits.
  static inline bool gvIsChestTimerFinished = false;

  REF(Text, chestTimerText);
  REF(Text, eventShopChestTimerText);

  void ProveChestTimer();

 private:
  void OnStart() override { ProveChestTimer(); }
  void OnStep() override { ProveChestTimer(); }

  The<ChestManager> chestManager;
};
