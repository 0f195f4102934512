/*
 * Shows a value as the length of a fill and lets a knob be dragged along it. The fill's box is
 * measured once, on construction, because SetValue then resizes that same fill. Grip turns a press
 * into a share of this track and reports the value after clamping.
 */
#include "platform/ui/Slider.h"

#include "platform/engine/Node.h"

// Turns presses and drags along the track into values.
class Slider::Grip : public Control {
 public:
  Grip(Slider& slider, std::function<void(float)> onChange) : slider_(slider), onChange_(std::move(onChange)) {}

 private:
  bool WantsDrag() const override { return true; }
  void OnDrag(Vec2 point, Vec2) override { OnPress(point); }
  void OnPress(Vec2 point) override {
    slider_.SetValue((node().ToCanvas().Undo(point).x - slider_.track_.min.x) / slider_.track_.Size().x);
    onChange_(slider_.value());
  }

  Slider& slider_;
  std::function<void(float)> onChange_;
};

Slider::Slider(Node& fill) : fill_(fill), track_(Rect::Around(fill.position, fill.size)) {}

void Slider::SetValue(float value) {
  // Written so that NaN becomes 0 as well. On a track from -100 to 100, 0.25 makes the fill 50
  // wide with its centre at -75, and puts the knob at -50.
  value_ = value > 0 ? std::min(value, 1.f) : 0;
  fill_.size.x = track_.Size().x * value_;
  fill_.position.x = track_.min.x + fill_.size.x / 2;
  if (knob_) knob_->position.x = track_.min.x + fill_.size.x;
}

void Slider::AddKnob(Node& knob, std::function<void(float)> onChange) {
  knob_ = &knob;
  node().Add<Grip>(*this, std::move(onChange));
  SetValue(value_);
}
