#pragma once

#include <ranges>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/Component.h"

// Canvas units to one unit of the world, whose origin lies in mid-screen.
inline constexpr float kWorldUnit = 142.3f;

// Children may stick out of their parent's box, if it has one, by this much. Beyond that they may not be drawn or hit.
inline constexpr float kOverhang = 100;

// A scene object: a box placed by its centre relative to its parent's centre, y up, with components and children.
class Node : public Referent {
 public:
  std::string name;
  Vec2 position, size, scale{1, 1};
  float rotation = 0;  // Degrees, anticlockwise.
  float alpha = 1;
  int layer = 0;  // Siblings are drawn by rising layer, then in their order.

  Node(Scene& scene, std::string name) : name(std::move(name)), scene_(scene) {}
  Scene& scene() const { return scene_; }

  // What is added to a running scene wakes before the next round of callbacks, so there is time to wire it.
  Node& AddChild(std::string name, Vec2 at = {}, Vec2 size = {});
  // Makes a child from a template: `build` fills it while it is hidden, then it wakes inside this call.
  Node& Instantiate(std::string name, const std::function<void(Node&)>& build);

  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(component);
    return *component;
  }
  // Adds the scene's only T, at which every The<T> then points.
  template <class T, class... Args>
  T& AddThe(Args&&... args) {
    return *(The<T>::instance_ = Add<T>(std::forward<Args>(args)...));
  }
  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T& Get() const {
    if (T* found = Find<T>()) return *found;
    FailMissing(typeid(T).name());
  }

  Node& Parent() const;
  Node* ParentOrNull() const { return parent_; }
  bool IsWithin(const Node& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const;
  Node& Child(std::string_view name) const;
  template <class Position>
  Node& Child(Position position) const requires std::is_enum_v<Position> {
    return Child(static_cast<int>(position));
  }
  auto Children() const {
    return children_ | std::views::transform([](const std::unique_ptr<Node>& child) -> Node& { return *child; });
  }
  int Index() const;  // Among its siblings.
  void MoveTo(Node& parent);
  void MoveToIndex(int index);
  std::string Path() const;

  Node& SetActive(bool active);
  Node& Show() { return SetActive(true); }
  Node& Hide() { return SetActive(false); }
  void ShowOnlyChild(int index);
  bool IsActive() const { return active_; }
  bool IsShown() const { return shown_; }  // Active, and so are all above it.

  void Destroy();                       // At the frame's end; until then it is a child like any other.
  void Discard();                       // Leaves its parent at once, and is destroyed at the frame's end.
  void DiscardChildren(int first = 0);  // Those from index `first` on.

  Rect Box() const { return Rect::Around({}, size); }
  float Top() const { return size.y / 2; }
  float Bottom() const { return -size.y / 2; }
  float Left() const { return -size.x / 2; }
  float Right() const { return size.x / 2; }
  Transform ToParent() const { return Transform::Of(position, scale, rotation); }
  Transform ToCanvas() const { return parent_ ? parent_->ToCanvas() * ToParent() : ToParent(); }
  Rect CanvasBox() const { return ToCanvas().Bounds(Box()); }
  Vec2 WorldPosition() const { return ToCanvas().origin / kWorldUnit; }
  void SetWorldPosition(Vec2 world) { position = Parent().ToCanvas().Undo(world * kWorldUnit); }

  // The active children, back to front.
  std::vector<Node*> DrawOrder() const;
  // Visits this object and all active ones below it, back to front.
  void Visit(const std::function<void(Node&)>& visit);

 private:
  friend class Scene;

  void Attach(Component* component);
  void Refresh();
  void Spread(bool shown, std::vector<Component*>& touched);
  std::unique_ptr<Node> Detach();
  [[noreturn]] void FailMissing(const std::string& what) const;

  Scene& scene_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Node>> children_;
  bool active_ = true, shown_ = false;
};
