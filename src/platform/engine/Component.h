#pragma once

#include <functional>

#include "platform/engine/Geometry.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class Node;
class Painter;
class Scene;

inline constexpr int kFramesPerStep = 60;
inline constexpr float kDeltaTime = 1.f / kFramesPerStep;

using Action = std::function<void()>;

// What a scene object hands down to its children while it is drawn.
struct Brush {
  Transform transform;
  Rect clip;
  float alpha = 1;
  bool grey = false;
};

// A behaviour attached to a scene object. It is live while it is enabled and its object is shown.
class Component : public Referent {
 public:
  virtual ~Component() = default;

  Node& node() const { return *node_; }
  Scene& scene() const;

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  bool IsLive() const { return live_; }

  // Runs a timed wait up to its first co_await. Hiding the object ends it; on a hidden object it does not start.
  void Run(Routine routine);
  void StopRoutines() { ++routineEpoch_; }

  // Calls `action` later, shown or not, unless the component is destroyed first.
  void After(float seconds, Action action);
  void CancelDelayedCalls() { ++callEpoch_; }

 protected:
  virtual void OnCreate() {}           // Once, when the object is first shown, even if the component is disabled.
  virtual void OnEnable() {}           // Inside the call that made it live.
  virtual void OnStart() {}            // Once, before its first frame or step.
  virtual void OnDisable() {}          // Inside the call that ended its being live.
  virtual void OnLanguageChanged() {}  // Live or not.

  // A component that does not override one of these three drops out of its round after the first call.
  virtual void OnStep() { rounds_ &= ~kSteps; }         // Each second, unless the scene is paused.
  virtual void OnFrame() { rounds_ &= ~kFrames; }       // Each frame, unless the scene is paused.
  virtual void OnAnimate() { rounds_ &= ~kAnimation; }  // At each frame's end, paused or not.

  virtual void Style(Brush&) const {}  // Changes how the object and its children are drawn.
  virtual void Draw(Painter&, const Brush&) const {}
  // Paints what it will show once its object is shown, before it ever has been: only what needs no start.
  virtual void Foresee(Painter&, const Brush&) const {}

 private:
  friend class Node;
  friend class Scene;
  enum Round : uint8_t { kSteps = 1, kFrames = 2, kAnimation = 4 };

  void Sync();

  Node* node_ = nullptr;
  uint32_t routineEpoch_ = 0, callEpoch_ = 0;
  uint8_t rounds_ = kSteps | kFrames | kAnimation, listed_ = 0;
  bool enabled_ = true, created_ = false, started_ = false, live_ = false;
};
