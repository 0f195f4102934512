/*
 * Draws a rig part by part: the pose of the whole figure goes into a shared brush, to which each
 * part adds its own pose about its joint. Without a rig, or while hidden, nothing is painted.
 */
#include "platform/figures/Figure.h"

#include "platform/Platform.h"
#include "platform/engine/Node.h"
#include "platform/ui/Painter.h"

void Figure::SetRig(std::string_view rig) { rig_ = Host().pictures->Find(rig); }

Rect Figure::CanvasBox() const {
  if (!rig_ || !visible || rig_->parts.empty()) return {};
  const Transform toCanvas = node().ToCanvas();
  // Starts from a real part, since an empty box would pull the origin into the union.
  Rect box = toCanvas.Bounds(rig_->parts[0]->box);
  for (const Picture* part : rig_->parts) {
    const Rect more = toCanvas.Bounds(part->box);
    box = {{std::min(box.min.x, more.min.x), std::min(box.min.y, more.min.y)},
           {std::max(box.max.x, more.max.x), std::max(box.max.y, more.max.y)}};
  }
  return box;
}

void Figure::Foresee(Painter& painter, const Brush& brush) const {
  if (painter.ForeseesFigures()) Draw(painter, brush);
}

void Figure::Draw(Painter& painter, const Brush& brush) const {
  if (!rig_ || !visible) return;
  const Pose whole = PoseOf("");
  Brush figure = brush;
  figure.transform = brush.transform * whole.About({});
  figure.alpha *= std::clamp(1 - whole.values[Pose::Fade], 0.f, 1.f);
  // A see-through tint makes her one see-through shape, with no darker seams where her parts overlap.
  const float alpha = figure.alpha * tint.a / 255;
  // If no layer begins, the parts are painted see-through one by one. Otherwise they are painted
  // opaque, and alpha, which holds both tint and fade, is applied once to the layer.
  const bool asOne = tint.a < 255 && painter.BeginLayer();
  Color partTint = tint;
  if (asOne) partTint.a = 255, figure.alpha = 1;
  for (const Picture* part : rig_->parts) {
    Brush posed = figure;
    posed.transform = figure.transform * PoseOf(part->ShortName()).About(part->joint);
    painter.Paint(posed, *part, part->box, partTint);
  }
  if (asOne) painter.EndLayer(alpha);
}
