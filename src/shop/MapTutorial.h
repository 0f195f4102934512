#pragma once

#include "platform/engine/Component.h"

// Leads the player to a building of the map.
class MapTutorial : public Component {
 public:
  static inline bool gvIsCastleTutorialDone = false, gvIsLibraryTutorialDone = false, gvIsResetTutorialDone = false;
};
