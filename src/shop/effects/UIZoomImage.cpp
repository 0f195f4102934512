/*
 * Turns a two-finger pinch or a wheel notch into one change of scale, which Zoom clamps against
 * the scale stored at creation.
 */
#include "shop/effects/UIZoomImage.h"

#include "platform/engine/Scene.h"

void UIZoomImage::OnCreate() { initialScale_ = node().scale; }

void UIZoomImage::OnFrame() {
  const auto touches = scene().input().touches();
  if (touches.size() != 2) return;
  const Vec2 apart = touches[0].point - touches[1].point;
  // Taking each finger's movement off its point gives last frame's gap: fingers now 110 apart that
  // each moved 5 outwards were 100 apart.
  const float previous = (apart - touches[0].movement + touches[1].movement).Length();
  Zoom((apart.Length() - previous) * zoomSpeed / 40);
}

bool UIZoomImage::OnWheel(float notches) {
  Zoom(notches * zoomSpeed);
  return true;
}

void UIZoomImage::Zoom(float change) {
  const Vec2 before = node().scale, largest = initialScale_ * maxZoom;
  node().scale = {std::clamp(before.x + change, initialScale_.x, largest.x),
                  std::clamp(before.y + change, initialScale_.y, largest.y)};
  node().position = node().position * (node().scale.x / before.x);  // What is in the middle of the view stays there.
}
