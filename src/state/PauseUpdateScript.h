#pragma once

#include "platform/engine/Component.h"

// Sits on a loading screen and stops the game while that is shown. The scene watches the switch, so no OnFrame or
// OnStep has to.
class PauseUpdateScript : public Component {
 public:
  static inline bool gvLoadingScreen = false;

 private:
  void OnEnable() override { gvLoadingScreen = true; }
  void OnDisable() override { gvLoadingScreen = false; }
};
