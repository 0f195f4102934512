#pragma once

#include "platform/figures/Animator.h"

struct Picture;

// A cut-out figure: a rig's parts, posed by its clips, with its feet at the object's position.
class Figure : public Animator {
 public:
  Figure(std::string_view rig, const std::vector<Clip>& clips) : Animator(clips) { SetRig(rig); }

  bool visible = true;  // It plays on when it is not.
  Color tint;

  void SetRig(std::string_view rig);
  Rect CanvasBox() const;  // Round her parts as the rig stands, unposed; empty while she is not seen.

 private:
  void Draw(Painter& painter, const Brush& brush) const override;
  // As she stands now, where the painter wants her.
  void Foresee(Painter& painter, const Brush& brush) const override;

  const Picture* rig_ = nullptr;
};
