#pragma once

#include <string_view>

#include "platform/engine/Component.h"

struct Picture;

// Shows a picture in its object's box. One with nine-slice borders fills the box and keeps its corners.
class Image : public Component {
 public:
  enum Mode {
    kFit,      // As large as fits, in its own proportions.
    kCover,    // Fills the box in its own proportions; the rest is cut off.
    kStretch,  // Fills the box.
    kTile,     // Repeated downwards at the box's width.
  };

  Mode mode = kFit;
  Color tint;
  bool grey = false;
  float sector = 1;  // Below 1, only that share of it shows, clockwise from the top.

  explicit Image(std::string_view picture = {}, Mode mode = kFit) : mode(mode) { SetPicture(picture); }

  void SetPicture(std::string_view name);  // Empty for none.
  const Picture* picture() const { return picture_; }

 private:
  void Draw(Painter& painter, const Brush& brush) const override;
  void Foresee(Painter& painter, const Brush& brush) const override { Draw(painter, brush); }

  const Picture* picture_ = nullptr;
};

// Floods its object's box with one colour.
class Shade : public Component {
 public:
  explicit Shade(Color color) : color(color) {}
  Color color;

 private:
  void Draw(Painter& painter, const Brush& brush) const override;
};
