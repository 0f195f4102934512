#pragma once

#include "platform/engine/Node.h"
#include "platform/ui/Slider.h"

// The bar over the car or a porter, which fills while gold is loaded or unloaded.
class LoadingBar : public Component {
 public:
  void Fill(float seconds) {
    if (node().IsActive()) return;
    loadingSpeed = seconds;
    node().Show();
  }

 private:
  void OnEnable() override { Run(ChangeToPct(1)); }

  Routine ChangeToPct(float target) {
    Slider& slider = node().Get<Slider>();
    slider.SetValue(0);
    for (float elapsed = 0; elapsed < loadingSpeed;) {
      elapsed += kDeltaTime;
      slider.SetValue(Lerp(0.f, target, elapsed / loadingSpeed));
      co_await NextFrame{};
    }
  }

  float loadingSpeed = 0;
};

using ElevatorLoadingBar = LoadingBar;
using TransporterLoadingBar = LoadingBar;
