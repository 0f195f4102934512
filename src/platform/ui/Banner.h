#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

// A notice that must hide nothing: while its object, a child of the canvas, is shown, it stands in a band of its
// height at the canvas's top, unscaled, and all else on the canvas is drawn a little smaller below that band. Its
// children may fill the strips that this frees at the sides.
class Banner : public Component {
 public:
  explicit Banner(float height) : height_(height) {}

  float ScaleIn(Vec2 canvas) const { return (canvas.y - height_) / canvas.y; }  // Of all else.

 private:
  void OnEnable() override;
  void OnDisable() override;

  float height_;
};
