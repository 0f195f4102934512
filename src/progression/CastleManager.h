#pragma once

#include "platform/engine/Component.h"

// The castle's thirteen rooms.
class CastleManager : public Component {
 public:
  static inline bool gvIsCastleUnlocked = false, gvCastleUpgrade = false;

  void isCastleRoomReadyForUpgrade(std::string_view castleRoom);
};
