#pragma once

#include "platform/engine/Node.h"

// Fits a background to its parent, with its corners this far from the parent's.
class ScaleTiledBG : public Component {
 public:
  int offsetMaxRight = 0, offsetMaxTop = 0, offsetMinLeft = 0, offsetMinBottom = 0;

 private:
  void OnStart() override {
    const Rect parent = node().Parent().Box();
    const Rect box{parent.min + Vec2(offsetMinLeft, offsetMinBottom), parent.max + Vec2(offsetMaxRight, offsetMaxTop)};
    node().position = box.Centre();
    node().size = box.Size();
  }
};
