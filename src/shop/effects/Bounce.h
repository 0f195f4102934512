#pragma once

#include "platform/engine/Component.h"

class Image;

// Moves its object to and fro between two heights, quicker towards `bottomBoarder`, which is the greater one.
class Bounce : public Component {
 public:
  float bottomBoarder, topBoarder;

 protected:
  Bounce(float bottom, float top, float speedDown, bool isTopDownDirection)
      : bottomBoarder(bottom), topBoarder(top), speedDown_(speedDown), isTopDownDirection_(isTopDownDirection) {}

 private:
  void OnFrame() override;

  float speedDown_, acc_ = 1;
  bool isTopDownDirection_;
};

// A pointer that bobs between the heights 0 and 25.
class VerticalArrow : public Bounce {
 public:
  VerticalArrow() : Bounce(25, 0, 25, true) {}
};

// A navigation icon that bounces and shines while this is enabled.
class NaviIconBounce : public Bounce {
 public:
  NaviIconBounce(int bottom, int top) : Bounce(bottom, top, 30, false) {}

  REF(Image, Shining);

  void SetStartPosition();  // Ends the bounce.

 private:
  void OnCreate() override;
  void OnEnable() override;

  Vec2 startPosition_;
};
