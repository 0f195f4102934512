/*
 * Runs a button's actions in the order they were added, after telling the host of the click, and
 * shrinks it while pressed.
 */
#include "platform/ui/Button.h"

#include "platform/Platform.h"
#include "platform/engine/Scene.h"

Button& Button::Then(Action action) {
  if (action) actions_.push_back(std::move(action));
  return *this;
}

void Button::Click() {
  if (!interactable) return;
  Host().onButtonClick();
  for (size_t i = 0; i < actions_.size(); ++i) actions_[i]();
}

bool Button::IsUnderNothing() const { return scene().input().ControlAt(node().ToCanvas().origin) == this; }

void Button::Style(Brush& brush) const {
  brush.grey |= greysOut && !interactable;
  if (!pressed_) return;
  // A button 100 wide shrinks by 7%, one 240 wide by 5%, so none loses more than 12 units of
  // width.
  const float sunk = 1 - std::min(0.07f, 12 / node().size.x);
  brush.transform = brush.transform * Transform::Of({0, -3}, {sunk, sunk});
}

bool Blocker::LetsThrough(const Control& below) const {
  return std::ranges::any_of(openings, [&](const Ref<Node>& open) { return open && below.node().IsWithin(*open); });
}
