/*
 * Enabled colliders stand in a list in the scene; a sensor tests its box against that list in
 * OnAnimate and runs its action once in each frame of contact, however many colliders it touches.
 */
#include "platform/figures/Collider.h"

#include "platform/engine/Scene.h"

// Measured once a frame, however many sensors ask.
Rect Collider::CanvasBox() const {
  const int64_t frame = scene().frameCount();
  if (std::exchange(measuredAt_, frame) != frame) canvasBox_ = node().ToCanvas().Bounds(box_);
  return canvasBox_;
}

void Collider::OnEnable() { scene().colliders.push_back(this); }

void Collider::OnDisable() { std::erase(scene().colliders, this); }

void Sensor::OnAnimate() {
  const Rect box = node().ToCanvas().Bounds(box_);
  const auto touches = [&](const Collider* solid) { return solid->CanvasBox().Touches(box); };
  if (std::ranges::any_of(scene().colliders, touches)) onContact_();
}
