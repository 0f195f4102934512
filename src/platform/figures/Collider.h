#pragma once

#include "platform/engine/Component.h"

// A solid box, in its object's units, that a Sensor can touch.
class Collider : public Component {
 public:
  explicit Collider(Rect box) : box_(box) {}

  Rect CanvasBox() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Rect box_;
  mutable Rect canvasBox_;
  mutable int64_t measuredAt_ = -1;
};

// A moving box that reports, at the end of a frame, that it touches a Collider.
class Sensor : public Component {
 public:
  Sensor(Rect box, Action onContact) : box_(box), onContact_(std::move(onContact)) {}

 private:
  void OnAnimate() override;

  Rect box_;
  Action onContact_;
};
