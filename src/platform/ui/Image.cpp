/*
 * Draws pictures and plain colour into an object's box through a Painter. Nine-slice borders take
 * precedence over the mode, and tiling over the sector.
 */
#include "platform/ui/Image.h"

#include "platform/Platform.h"
#include "platform/engine/Node.h"
#include "platform/ui/Painter.h"

namespace {

// Cuts box and picture into three columns and three rows, from the bottom up. The corners keep
// their proportions unless the box is too narrow, and the middle takes up the rest.
void PaintSlices(Painter& painter, const Brush& brush, const Picture& picture, Rect box, Color tint) {
  const auto [left, top, right, bottom] = picture.borders;
  const Vec2 natural = picture.box.Size(), size = box.Size();
  // A box lower than the picture shrinks it as a whole, so that round ends stay round.
  const float scale = std::min(1.f, size.y / natural.y);
  // With borders of 30 on both sides, a box 40 wide scales them by 2/3 to 20 each, so that they
  // meet without overlapping. The 1 prevents a division by zero when there are no side borders.
  const float xScale = std::min(scale, size.x / std::max(left + right, 1.f));
  const float xs[] = {box.min.x, box.min.x + left * xScale, box.max.x - right * xScale, box.max.x};
  const float ys[] = {box.min.y, box.min.y + bottom * scale, box.max.y - top * scale, box.max.y};
  const float us[] = {0, left / natural.x, 1 - right / natural.x, 1};
  const float vs[] = {0, bottom / natural.y, 1 - top / natural.y, 1};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect place{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
      const Rect cutout{{us[column], vs[row]}, {us[column + 1], vs[row + 1]}};
      if (!place.IsEmpty()) painter.Paint(brush, picture, place, tint, cutout);
    }
  }
}

// A 100 by 50 picture in a box 200 wide makes tiles 100 high. If the box is 250 high, the third
// tile has room for 50 and shows only the picture's upper half.
void PaintTiles(Painter& painter, const Brush& brush, const Picture& picture, Rect box, Color tint) {
  const float tile = picture.box.Size().y * box.Size().x / picture.box.Size().x;
  for (float top = box.max.y; top > box.min.y; top -= tile) {
    const float bottom = std::max(top - tile, box.min.y);
    painter.Paint(brush, picture, {{box.min.x, bottom}, {box.max.x, top}}, tint,
                  {{0, 1 - (top - bottom) / tile}, {1, 1}});
  }
}

}  // namespace

void Image::SetPicture(std::string_view name) {
  if (!picture_ || picture_->name != name) picture_ = Host().pictures->Find(name);
}

void Image::Draw(Painter& painter, const Brush& inherited) const {
  const Rect box = node().Box();
  if (!picture_ || box.IsEmpty()) return;
  Brush brush = inherited;
  brush.grey |= grey;
  if (picture_->IsSliced()) return PaintSlices(painter, brush, *picture_, box, tint);
  if (mode == kTile) return PaintTiles(painter, brush, *picture_, box, tint);

  const Vec2 natural = picture_->box.Size(), ratio{box.Size().x / natural.x, box.Size().y / natural.y};
  const Rect place = mode == kFit ? Rect::Around({}, natural * std::min(ratio.x, ratio.y)) : box;
  if (sector < 1) return painter.PaintSector(brush, *picture_, place, tint, sector);
  // To cover a box of 200 by 100 with a square picture of 100, the ratio (2, 1) becomes a cutout
  // of (1, 0.5): the full width and the middle half of the height.
  painter.Paint(brush, *picture_, place, tint,
                mode == kCover ? Rect::Around({0.5f, 0.5f}, ratio / std::max(ratio.x, ratio.y)) : Painter::kWhole);
}

void Shade::Draw(Painter& painter, const Brush& brush) const { painter.Fill(brush, node().Box(), color); }
