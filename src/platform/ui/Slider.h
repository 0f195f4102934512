#pragma once

#include "platform/engine/Input.h"

// A value from 0 to 1, shown by the length of a fill and the place of a knob.
class Slider : public Component {
 public:
  // The fill's box as it stands is its full length.
  explicit Slider(Node& fill);

  float value() const { return value_; }
  void SetValue(float value);

  // Lets the player move it.
  void AddKnob(Node& knob, std::function<void(float)> onChange);

 private:
  class Grip;

  Node& fill_;
  Node* knob_ = nullptr;
  Rect track_;
  float value_ = 1;
};
