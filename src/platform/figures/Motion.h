#pragma once

#include "platform/engine/Node.h"

// Moves its object by a function of the seconds since it was shown. With a duration, it then hides the object.
class Motion : public Component {
 public:
  using Move = std::function<void(Node& node, float seconds)>;

  explicit Motion(Move move, float duration = 0) : move_(std::move(move)), duration_(duration) {}

 private:
  void OnEnable() override { move_(node(), seconds_ = 0); }
  void OnAnimate() override {
    seconds_ += kDeltaTime;
    if (duration_ > 0 && seconds_ >= duration_) {
      node().Hide();
    } else {
      move_(node(), static_cast<float>(seconds_));
    }
  }

  Move move_;
  float duration_;
  double seconds_ = 0;
};

// Ornament that only bends the drawing, by a function of the scene's time: it costs nothing while out of sight.
class Sway : public Component {
 public:
  using Bend = std::function<Transform(float seconds)>;

  explicit Sway(Bend bend) : bend_(std::move(bend)) {}

 private:
  void Style(Brush& brush) const override;

  Bend bend_;
};
