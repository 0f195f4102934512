/*
 * Turns queued pointer and key events into calls on controls, once per Dispatch. A press finds the
 * topmost control under the point and holds it; moves may then become a drag, which a parent
 * control can take over, and a release without a drag becomes a click. The held control is kept in
 * a Ref, so its destruction during a press is noticed.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Node.h"

namespace {

constexpr float kDragThreshold = 14;

// Gathers the controls under a point, back to front.
void Gather(const Node& node, const Transform& parent, Vec2 point, std::vector<Control*>& stack) {
  const Transform transform = parent * node.ToParent();
  if (node.size != Vec2{} && !transform.Bounds(node.Box()).Grown(kOverhang).Contains(point)) return;
  if (Control* control = node.Find<Control>(); control && control->IsLive()) {
    // The exact test runs in the node's own space, so turned and scaled boxes are hit correctly;
    // the bounds above only rule out far branches.
    if (node.Box().Contains(transform.Undo(point))) {
      stack.push_back(control);
    } else if (control->ClipsChildren()) {
      // Children outside a clipping control's box are not seen there, so they must not be hit
      // either.
      return;
    }
  }
  for (const Node* child : node.DrawOrder()) Gather(*child, transform, point, stack);
}

// `wants` may also act on the event, as with the wheel: returning true both handles it and ends
// the climb.
template <class Wants>
Control* FirstUpwards(Control* from, Wants wants) {
  for (Node* node = from ? &from->node() : nullptr; node; node = node->ParentOrNull()) {
    if (Control* control = node->Find<Control>(); control && control->IsLive() && wants(*control)) return control;
  }
  return nullptr;
}

}  // namespace

Control* Input::ControlAt(Vec2 point) const {
  if (!canvas_.Box().Contains(point)) return nullptr;
  std::vector<Control*> stack;
  Gather(canvas_, {}, point, stack);
  Control* reached = nullptr;
  for (Control* control : stack) {
    // Going from back to front, a higher control replaces the one reached so far unless it lets
    // that one through.
    if (!reached || !control->LetsThrough(*reached)) reached = control;
  }
  return reached;
}

bool Input::IsTouchWaiting() const {
  return std::ranges::any_of(
      queue_, [this](const InputEvent& event) { return event.kind != InputEvent::Move || !touches_.empty(); });
}

void Input::Dispatch() {
  backPressed_ = false;
  for (Touch& touch : touches_) touch.movement = {};
  ++framesSinceTouch_;
  // The queue is taken whole, so events posted by a callback wait for the next Dispatch.
  for (const InputEvent& event : std::exchange(queue_, {})) {
    if (event.kind != InputEvent::Move || !touches_.empty()) framesSinceTouch_ = 0;
    switch (event.kind) {
      case InputEvent::Press: Press(event); break;
      case InputEvent::Move: Move(event); break;
      case InputEvent::Release: Release(event); break;
      case InputEvent::BackDown: backHeld_ = backPressed_ = true; break;
      case InputEvent::BackUp: backHeld_ = false; break;
      case InputEvent::Wheel:
        FirstUpwards(ControlAt(event.point), [&](Control& control) { return control.OnWheel(event.notches); });
        break;
    }
  }
}

void Input::Press(const InputEvent& event) {
  // A finger pressed again without a release replaces its old touch instead of being counted
  // twice.
  std::erase_if(touches_, [&](const Touch& touch) { return touch.finger == event.finger; });
  touches_.push_back({event.finger, event.point, {}});
  LetGo();
  if (touches_.size() > 1) return;  // A second finger makes a gesture, which presses nothing.
  pressPoint_ = event.point;
  dragging_ = false;
  if (Control* control = ControlAt(event.point)) (held_ = *control)->OnPress(event.point);
}

void Input::Move(const InputEvent& event) {
  const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
  if (touch == touches_.end()) return;
  // The exchange stores the new point and yields the old one, so this is the movement since the
  // last event, while touch->movement sums up the frame.
  Vec2 movement = event.point - std::exchange(touch->point, event.point);
  touch->movement += movement;
  if (!held_ || !held_->IsLive()) return;

  if (!dragging_ && (event.point - pressPoint_).Length() > kDragThreshold) {
    Control* taker = FirstUpwards(&*held_, [](Control& control) { return control.WantsDrag(); });
    // With no taker the press stays as it was and can still end as a click.
    if (!taker) return;
    if (taker != &*held_) {
      // The first control gets its OnRelease before the taker's OnPress, so one control at most is
      // held.
      LetGo();
      (held_ = *taker)->OnPress(pressPoint_);
    }
    dragging_ = true;
    // The first drag covers the whole way from the press. Pressed at x 100 and moved to 110, then
    // 116, it reports 16, not 6.
    movement = event.point - pressPoint_;
  }
  if (dragging_) held_->OnDrag(event.point, movement);
}

void Input::Release(const InputEvent& event) {
  std::erase_if(touches_, [&](const Touch& touch) { return touch.finger == event.finger; });
  if (!held_) return;
  Control& control = *held_;
  // Let go before the click, so OnRelease precedes OnClick and nothing is held while the click
  // handler runs.
  LetGo();
  if (!dragging_ && ControlAt(event.point) == &control) control.OnClick(event.point);
}

void Input::LetGo() {
  if (held_) held_->OnRelease();
  held_.Reset();
}
