#pragma once

#include "platform/Platform.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"

// On Android, lets the back key close a popup. It presses the close button, so it closes nothing that a finger could
// not, and popups that lie on each other go one a frame.
class BackButtonScript : public Component {
 public:
  explicit BackButtonScript(Button& close) : close_(close) {}

 private:
  void OnFrame() override {
    if (Host().options.platform != PlatformKind::Android || !scene().input().IsBackKeyHeld()) return;
    if (close_.IsUnderNothing()) close_.Click();
  }

  Button& close_;
};
