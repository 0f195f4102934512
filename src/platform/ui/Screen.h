#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

// Marks an object as one of the game's screens, which goes by the object's name. Shown, it lies on top of those shown
// before it; a layer of kFixedLayer or more stays as it is.
class Screen : public Component {
 public:
  static constexpr int kFixedLayer = 1'000'000;

  // Adds a hidden screen as large as the canvas.
  static Node& Add(Scene& scene, std::string name);

  bool coversAll = false;  // Nothing below it needs drawing.
  bool dimsBelow = false;  // Its own components dim all below it, which then needs no sharp drawing.
  // The screens that its controls open, besides those that a control's name says it opens.
  std::vector<std::string> opensToo;

 private:
  void OnEnable() override;
};

// The object of a screen of the running scene.
Node& ScreenNamed(std::string_view name);
