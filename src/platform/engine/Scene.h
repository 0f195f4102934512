#pragma once

#include <map>

#include "platform/engine/Input.h"
#include "platform/engine/Node.h"

class Collider;
class Screen;

// A tree of scene objects and the clockwork that drives their components. It is built and wired whole, then begun.
class Scene {
 public:
  explicit Scene(Vec2 canvasSize);
  ~Scene();

  Node& canvas() { return canvas_; }
  Input& input() { return input_; }

  // These get their callback ahead of all others, which follow in the order of the tree.
  std::vector<Component*> createdFirst, startedFirst;
  // While this is true, OnFrame and OnStep are not called.
  const bool* pauseSwitch = nullptr;

  std::map<std::string, Ref<Screen>, std::less<>> screens;
  std::vector<Collider*> colliders;

  void Begin();
  void End();
  void Frame();
  void Draw(Painter& painter);
  // A control whose name is this and a screen's opens that screen.
  static constexpr std::string_view kOpening = "Open";

  // Paints the pictures of the hidden screens as they will first be shown, so that they can be read ahead: first
  // those under a screen that covers all, then those that a control in sight opens.
  void Foresee(Painter& painter);
  void AnnounceLanguage() { AnnounceLanguage(canvas_); }

  int64_t frameCount() const { return frame_; }
  double Time() const { return static_cast<double>(frame_) / kFramesPerStep; }

 private:
  friend class Component;
  friend class Node;

  template <class Work>
  struct Timer {
    Ref<Component> owner;
    uint32_t epoch;
    int64_t due;
    Work work;
  };

  void Run(Component& owner, Routine routine);
  void Delay(Component& owner, float seconds, Action action);
  int64_t FrameAfter(float seconds) const;
  void Admit();
  void Call(std::vector<Component*>& list, Component::Round round, void (Component::*callback)());
  void RunTimers();
  void Sweep();
  void Draw(const Node& node, Painter& painter, Brush brush);
  bool DrawOwn(const Node& node, Painter& painter, Brush& brush);
  void Foresee(const Node& node, Painter& painter, Brush brush);
  void AnnounceLanguage(Node& node);

  Node canvas_;
  Input input_{canvas_};
  int64_t frame_ = 0;
  std::vector<Component*> newborn_, arrivals_, stepped_, framed_, animated_;
  std::vector<Ref<Node>> doomed_;
  std::vector<std::unique_ptr<Node>> discarded_;
  std::vector<Timer<Routine>> routines_;
  std::vector<Timer<Action>> calls_;
};
