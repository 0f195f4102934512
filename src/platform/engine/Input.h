#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/Component.h"

// A component whose box takes the pointer and keeps it from what lies below. All points are on the canvas.
class Control : public Component {
 public:
  virtual void OnPress(Vec2) {}
  virtual void OnRelease() {}
  virtual void OnClick(Vec2) {}

  // A drag or a turn of the wheel goes up through the parents to the first control that wants it.
  virtual bool WantsDrag() const { return false; }
  virtual void OnDrag(Vec2 /*point*/, Vec2 /*movement*/) {}
  virtual bool OnWheel(float /*notches*/) { return false; }

  virtual bool ClipsChildren() const { return false; }
  virtual bool LetsThrough(const Control& /*below*/) const { return false; }
};

struct InputEvent {
  enum Kind { Press, Move, Release, Wheel, BackDown, BackUp } kind;
  Vec2 point = {};
  int64_t finger = 0;
  float notches = 0;
};

// Collects the mouse, the fingers and the back key, and hands them to the controls once a frame.
class Input {
 public:
  struct Touch {
    int64_t finger;
    Vec2 point, movement;  // The movement since the last frame.
  };

  explicit Input(Node& canvas) : canvas_(canvas) {}

  void Post(const InputEvent& event) { queue_.push_back(event); }
  void Dispatch();

  // The control that a press there would reach.
  Control* ControlAt(Vec2 point) const;
  std::span<const Touch> touches() const { return touches_; }
  bool IsBackKeyHeld() const { return backHeld_ || backPressed_; }
  // Frames handed out since the last press, release, drag, turn of the wheel or back key.
  int64_t FramesSinceTouch() const { return framesSinceTouch_; }
  // One of those waits to be handed out.
  bool IsTouchWaiting() const;

 private:
  void Press(const InputEvent& event);
  void Move(const InputEvent& event);
  void Release(const InputEvent& event);
  void LetGo();

  Node& canvas_;
  std::vector<InputEvent> queue_;
  std::vector<Touch> touches_;
  Ref<Control> held_;
  Vec2 pressPoint_;
  bool dragging_ = false, backHeld_ = false, backPressed_ = false;
  int64_t framesSinceTouch_ = INT64_MAX / 2;
};
