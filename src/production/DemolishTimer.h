#pragma once

#include "platform/engine/Component.h"
#include "state/Tables.h"

class PlayerStats;
class Text;

// Counts down the demolition of a lock gate. It sits with the buttons that skip it, so showing those starts it.
class DemolishTimer : public Component {
 public:
  static inline PerArea<int> gvDemolishDurationArray{};  // When each area's countdown ends; 0 for none.

  REF(Text, demolishCountdown_text);

 private:
  void OnEnable() override;
  void OnStep() override;

  The<PlayerStats> playerStats;
};
