#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Pictures.h"

// What the components draw with. Places are in the units of the brush.
class Painter {
 public:
  static constexpr Rect kWhole{{0, 0}, {1, 1}};

  virtual ~Painter() = default;

  // `cutout` is the part of the picture to show, in shares of its size.
  virtual void Paint(const Brush& brush, const Picture& picture, Rect place, Color tint, Rect cutout = kWhole) = 0;
  // A share of the picture, clockwise from the top.
  virtual void PaintSector(const Brush& brush, const Picture& picture, Rect place, Color tint, float share) = 0;
  virtual void PaintLetter(const Brush& brush, char32_t letter, Vec2 pen, float size, float outline, Color color) = 0;
  virtual void Fill(const Brush& brush, Rect place, Color color) = 0;

  // What is painted from BeginBeneath to BeginBackdrop lies under a backdrop, painted from there to EndBeneath, that
  // dims it. `screens` names the screens that lie beneath. A painter may show what moves there by itself as it was a
  // moment ago, while the same screens lie beneath.
  virtual void BeginBeneath(uint64_t /*screens*/) {}
  virtual void BeginBackdrop() {}
  virtual void EndBeneath() {}

  // What is painted from BeginLayer to EndLayer is drawn opaque into a picture of its own, which is then painted at
  // `alpha`: overlapping parts show as one. False if the painter cannot, and what follows is to be painted as it is.
  virtual bool BeginLayer() { return false; }
  virtual void EndLayer(float /*alpha*/) {}

  // While the hidden screens are foreseen: what was painted so far lies under the screen on top that covers all, and
  // shows again the moment that one closes; what follows may show later, or never.
  virtual void EndShownNext() {}
  // Then: what was painted since lies deeper under it, and shows again once the screens above it close too.
  virtual void EndCovered() {}
  // Whether a figure is to be painted for the painter too, while the hidden screens are foreseen: her parts are large
  // and many.
  virtual bool ForeseesFigures() const { return true; }
};
