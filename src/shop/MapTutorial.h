#pragma once

#include <string_view>

// Leads the player to a building of the map that has opened.
struct MapTutorial {
  static inline bool gvIsCastleTutorialDone = false, gvIsLibraryTutorialDone = false, gvIsResetTutorialDone = false;

  static void StartMapTutorial(std::string_view tutorial);  // "Training", "Castle", "Library" or "Reset".
};
