#pragma once

#include "platform/engine/Input.h"

// A window onto a larger content object, moved by dragging, with inertia, and by the wheel. The content never leaves
// the window's bounds; when it is smaller it hangs at the top. If its height changes, its top edge stays.
class ScrollView : public Control {
 public:
  explicit ScrollView(Node& content) : content_(content) {}

  bool vertical = true, horizontal = false;  // Which ways the player may move it.

  Node& content() const { return content_; }
  void ScrollToTop();
  void ScrollTo(const Node& target);  // No further than it takes to have all of it in view.
  void CentreOn(const Node& target);
  void MoveContent(Vec2 by);

 private:
  bool ClipsChildren() const override { return true; }
  bool WantsDrag() const override { return vertical || horizontal; }
  void OnPress(Vec2) override;
  void OnRelease() override { held_ = false; }
  void OnDrag(Vec2 point, Vec2 movement) override;
  bool OnWheel(float notches) override;
  void OnAnimate() override;
  void OnDisable() override { velocity_ = {}; }
  void Style(Brush& brush) const override;
  Rect BoxOf(const Node& target);

  Node& content_;
  float knownHeight_ = -1;
  Vec2 velocity_, dragged_;  // Units a frame.
  bool held_ = false;
};

// Keeps its object's active children in rows from the top, `columns` abreast, and its own height to what they need.
class Grid : public Component {
 public:
  explicit Grid(int columns = 1, float gap = 10, float padding = 8) : columns_(columns), gap_(gap), padding_(padding) {}

  void Arrange();

 private:
  void OnAnimate() override { Arrange(); }

  int columns_;
  float gap_, padding_;
};
