#pragma once

#include "platform/engine/Input.h"

// Lets the wheel or two fingers zoom its object, between its first scale and `maxZoom` times that.
class UIZoomImage : public Control {
 public:
  float zoomSpeed = 0.01f, maxZoom = 4;

 private:
  void OnCreate() override;
  void OnFrame() override;
  bool OnWheel(float notches) override;
  void Zoom(float change);

  Vec2 initialScale_;
};
