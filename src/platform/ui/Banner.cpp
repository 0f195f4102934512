#include "platform/ui/Banner.h"

#include "platform/engine/Node.h"

void Banner::OnEnable() {
  Node& canvas = node().Parent();
  const float scale = ScaleIn(canvas.size);
  canvas.scale = {scale, scale};
  canvas.position = {0, -height_ / 2};
  // Its own transform undoes the canvas's, and puts it at the top.
  node().scale = {1 / scale, 1 / scale};
  node().position = Vec2{0, canvas.size.y / 2} / scale;
}

void Banner::OnDisable() {
  Node& canvas = node().Parent();
  canvas.scale = {1, 1};
  canvas.position = {};
}
