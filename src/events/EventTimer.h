#pragma once

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"

// The schedule of the weekly events.
class EventTimer : public Component {
 public:
  static inline int gvNextEventNr = 3, gvNextEventReward = 0, gvLastMainDungeon = 0;
  static inline bool gvEventIsActive = false, gvBigEvent = false;
  static inline std::string gvLastEventDate;
  static inline DateTime gvFinishEventDate = 0;  // Local time.

  void OpenGameRatingPopup();
};
