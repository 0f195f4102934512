/*
 * Moves a content object behind a window, and lays children out in rows. Drags, inertia, the wheel
 * and jumps to a target all end in MoveContent, which does the clamping. A drag moves the content
 * at once and is also summed up, so that OnAnimate can turn it into the speed that remains after
 * release. A Grid whose height changes calls MoveContent too, which holds the top edge in place.
 */
#include "platform/ui/ScrollView.h"

#include "platform/engine/Node.h"

namespace {

constexpr float kFriction = 0.95f;  // What a frame leaves of the speed.
constexpr float kWheelNotch = 130;

}  // namespace

void ScrollView::MoveContent(Vec2 by) {
  const float height = content_.size.y;
  // With no height known yet, a huge step down ends at the top edge. Later on, a content grown by
  // 100 at scale 1 has its centre lowered by 50, which leaves its top edge where it was.
  if (knownHeight_ < 0) {
    by.y = -1e9f;
  } else {
    by.y -= (height - knownHeight_) * content_.scale.y / 2;
  }
  knownHeight_ = height;
  const Vec2 slack = (content_.size * content_.scale - node().size) / 2, wanted = content_.position + by;
  // In a window 400 high, a content of 1000 has a slack of 300 and y runs from -300, its top, to
  // 300. A content of 200 has a slack of -100 and stays at 100, its top edge level with the
  // window's.
  content_.position = {slack.x > 0 ? std::clamp(wanted.x, -slack.x, slack.x) : 0,
                       slack.y > 0 ? std::clamp(wanted.y, -slack.y, slack.y) : -slack.y};
}

void ScrollView::ScrollToTop() {
  velocity_ = {};
  MoveContent({0, -1e9f});
}

// Where the target lies in the window, once the content is in order and at rest.
Rect ScrollView::BoxOf(const Node& target) {
  if (Grid* grid = content_.Find<Grid>()) grid->Arrange();
  velocity_ = {};
  MoveContent({});
  Transform transform;
  // The climb ends only at this node, so the target must lie somewhere below it.
  for (const Node* inner = &target; inner != &node(); inner = &inner->Parent()) {
    transform = inner->ToParent() * transform;
  }
  return transform.Bounds(target.Box());
}

void ScrollView::ScrollTo(const Node& target) {
  const Rect box = BoxOf(target), view = node().Box();
  const Vec2 under = view.min - box.min, over = view.max - box.max;
  MoveContent({std::max(under.x, 0.f) + std::min(over.x, 0.f), std::max(under.y, 0.f) + std::min(over.y, 0.f)});
}

void ScrollView::CentreOn(const Node& target) { MoveContent(BoxOf(target).Centre() * -1); }

void ScrollView::OnPress(Vec2) {
  held_ = true;
  velocity_ = {};
}

void ScrollView::OnDrag(Vec2, Vec2 movement) {
  const Transform transform = node().ToCanvas();
  const Vec2 by = transform.Undo(transform.origin + movement) * Vec2{horizontal ? 1.f : 0.f, vertical ? 1.f : 0.f};
  dragged_ += by;
  MoveContent(by);
}

bool ScrollView::OnWheel(float notches) {
  // Friction adds the frames up to about speed / (1 - kFriction), so a notch starts at 6.5 units a
  // frame and travels nearly 130.
  if (vertical) velocity_.y -= notches * kWheelNotch * (1 - kFriction);
  return vertical;
}

void ScrollView::OnAnimate() {
  // While held, OnDrag has already moved the content, so only the speed is tracked here. A finger
  // that rests before letting go lets it fade by 30% a frame.
  if (held_) {
    velocity_ = Lerp(velocity_, dragged_, 0.3f);
  } else if (velocity_.Length() < 0.1f) {
    velocity_ = {};
  }
  dragged_ = {};
  MoveContent(held_ ? Vec2{} : std::exchange(velocity_, velocity_ * kFriction));
}

void ScrollView::Style(Brush& brush) const { brush.clip = brush.clip.Within(brush.transform.Bounds(node().Box())); }

void Grid::Arrange() {
  Node& list = node();
  float rowTop = padding_, rowHeight = 0;
  int placed = 0;
  for (Node& child : list.Children()) {
    if (!child.IsActive()) continue;
    const int column = placed++ % columns_;
    if (column == 0 && placed > 1) rowTop += std::exchange(rowHeight, 0) + gap_;
    rowHeight = std::max(rowHeight, child.size.y);
    child.position = {(column - (columns_ - 1) / 2.f) * (child.size.x + gap_), -rowTop - child.size.y / 2};
  }
  const float height = rowTop + rowHeight + padding_;
  // Rows were placed down from 0, but positions count from the list's centre, so all move up by
  // half the height, known only now.
  for (Node& child : list.Children()) {
    if (child.IsActive()) child.position.y += height / 2;
  }
  if (std::exchange(list.size.y, height) == height) return;
  if (ScrollView* view = list.Parent().Find<ScrollView>()) view->MoveContent({});
}
