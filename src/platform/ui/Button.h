#pragma once

#include <vector>

#include "platform/engine/Input.h"

// A control that sinks while pressed and runs its actions when let go. It goes by its object's name.
class Button : public Control {
 public:
  bool interactable = true;
  bool greysOut = true;  // With all its children, while it is not interactable.

  Button& Then(Action action);  // Adds to what a click does.
  void Instead(Action action) { actions_ = {std::move(action)}; }
  void Click();
  // Whether a player could tap it where it stands now.
  bool IsUnderNothing() const;

 private:
  void OnPress(Vec2) override { pressed_ = interactable; }
  void OnRelease() override { pressed_ = false; }
  void OnClick(Vec2) override { Click(); }
  void Style(Brush& brush) const override;

  std::vector<Action> actions_;
  bool pressed_ = false;
};

// Keeps the pointer from whatever lies below its object's box, except from the controls within `openings`.
class Blocker : public Control {
 public:
  std::vector<Ref<Node>> openings;

 private:
  bool LetsThrough(const Control& below) const override;
};
