#include "platform/sdl/SdlPainter.h"

#include <SDL_image.h>

#include "platform/Platform.h"

namespace {

constexpr uint64_t kWhiteKey = 0, kLetterKeys = 1ull << 63;

// Below this many screen pixels to a picture's pixel, filtering would skip some: a halved copy is used instead.
constexpr float kHalveBelow = 0.52f;

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer), atlas_(renderer, [this] { Flush(); }) {}

void SdlPainter::BeginFrame(const Transform& canvasToPixels) {
  toPixels_ = canvasToPixels;
  drawCalls_ = 0;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0x2e, 0x14, 0x33, 255);
  SDL_RenderClear(renderer_);
}

int SdlPainter::EndFrame() {
  Flush();
  atlas_.EndFrame();
  return drawCalls_;
}

float SdlPainter::PixelsPerUnit(const Brush& brush) const {
  return toPixels_.xAxis.x * std::max(brush.transform.xAxis.Length(), brush.transform.yAxis.Length());
}

const Atlas::Entry& SdlPainter::EntryOf(const Brush& brush, const Picture& picture, Vec2 shownSize, bool trim) {
  // A nine-slice picture's patches all use one copy, whatever their stretch.
  const Vec2 size = picture.IsSliced() ? picture.box.Size() : shownSize;
  float density = PixelsPerUnit(brush) * std::max(size.x / picture.pixels.x, size.y / picture.pixels.y);
  uint64_t halvings = 0;
  for (; density < kHalveBelow && halvings < 3; density *= 2) ++halvings;

  const uint64_t key = reinterpret_cast<uintptr_t>(&picture) << 4 | halvings << 2 | brush.grey << 1 | trim;
  if (const Atlas::Entry* known = atlas_.Find(key)) return *known;
  Bitmap bitmap = ToBitmap(SurfacePointer(IMG_Load(picture.file.c_str())));
  for (; halvings > 0; --halvings) bitmap = Halved(bitmap);
  if (brush.grey) TurnGrey(bitmap);
  return atlas_.Add(key, std::move(bitmap), trim);
}

void SdlPainter::Paint(const Brush& brush, const Picture& picture, Rect place, Color tint, Rect cutout) {
  if (cutout.IsEmpty() || !brush.transform.Bounds(place).Touches(brush.clip)) return;
  const Vec2 whole{place.Size().x / cutout.Size().x, place.Size().y / cutout.Size().y};
  AddCutout(brush, EntryOf(brush, picture, whole, true), place, tint, cutout);
}

void SdlPainter::PaintSector(const Brush& brush, const Picture& picture, Rect place, Color tint, float share) {
  const Atlas::Entry& entry = EntryOf(brush, picture, place.Size(), false);
  const auto onEdge = [](float turn) {
    const Vec2 ray{std::sin(2 * kPi * turn), std::cos(2 * kPi * turn)};
    return Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  for (float turn = 0; turn < share && entry.texture; turn += 0.25f) {
    const Vec2 shares[] = {
        {0.5f, 0.5f}, onEdge(turn), onEdge(std::min(turn + 0.125f, share)), onEdge(std::min(turn + 0.25f, share))};
    AddQuad(brush, entry, {place.At(shares[0]), place.At(shares[1]), place.At(shares[2]), place.At(shares[3])}, shares,
            tint);
  }
}

void SdlPainter::PaintLetter(const Brush& brush, char32_t letter, Vec2 pen, float size, float outline, Color color) {
  // Letters are made for the nearest doubling of their object's scale, so that a pulsing label needs no new ones.
  const float viewScale = toPixels_.xAxis.x;
  const float scale = viewScale * std::exp2(std::round(std::log2(std::max(PixelsPerUnit(brush) / viewScale, 0.5f))));
  const int pixelSize = std::clamp(static_cast<int>(std::lround(size * scale / 2)) * 2, 6, 200);
  const int ring = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline / size * pixelSize))) : 0;

  const uint64_t key = kLetterKeys | uint64_t{letter} << 24 | pixelSize << 8 | ring;
  const Atlas::Entry* entry = atlas_.Find(key);
  if (!entry) {
    Font::Glyph glyph = Host().font->Render(letter, pixelSize, ring);
    const Rect box{{1.f * glyph.left, 1.f * glyph.top - glyph.bitmap.height},
                   {1.f * glyph.left + glyph.bitmap.width, 1.f * glyph.top}};
    Atlas::Entry& added = atlas_.Add(key, std::move(glyph.bitmap), true);
    added.box = box;
    entry = &added;
  }
  if (brush.grey && ring == 0 && color.r + color.g + color.b > 400) color = Color::Hex(0xe4deee);
  const float unit = size / pixelSize;
  AddCutout(brush, *entry, {pen + entry->box.min * unit, pen + entry->box.max * unit}, color, kWhole);
}

void SdlPainter::Fill(const Brush& brush, Rect place, Color color) {
  const Atlas::Entry* white = atlas_.Find(kWhiteKey);
  AddCutout(brush, white ? *white : atlas_.Add(kWhiteKey, {1, 1, {0xffffffff}}, false), place, color, kWhole);
}

void SdlPainter::AddCutout(const Brush& brush, const Atlas::Entry& entry, Rect place, Color tint, Rect cutout) {
  const Rect shown = cutout.Within(entry.kept);
  if (!entry.texture || shown.IsEmpty()) return;
  const Vec2 shares[] = {shown.min, {shown.max.x, shown.min.y}, shown.max, {shown.min.x, shown.max.y}};
  Vec2 corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = place.At(cutout.ShareOf(shares[i]));
  AddQuad(brush, entry, corners, shares, tint);
}

void SdlPainter::AddQuad(const Brush& brush, const Atlas::Entry& entry, const Vec2 (&corners)[4],
                         const Vec2 (&shares)[4], Color tint) {
  const float alpha = std::min(brush.alpha, 1.f) * tint.a / 255, weight = atlas_.IsPremultiplied() ? alpha : 1;
  const bool solid = entry.opaque && alpha == 1;
  if (entry.texture != texture_ || brush.clip != clip_ || solid != solid_) Flush();
  texture_ = entry.texture;
  clip_ = brush.clip;
  solid_ = solid;

  const SDL_Color color{Uint8(tint.r * weight), Uint8(tint.g * weight), Uint8(tint.b * weight), Uint8(255 * alpha)};
  for (int corner : {0, 1, 2, 0, 2, 3}) {
    const Vec2 pixel = toPixels_(brush.transform(corners[corner])), share = entry.kept.ShareOf(shares[corner]);
    const Vec2 uv = entry.uv.At({share.x, 1 - share.y});
    vertices_.push_back({{pixel.x, pixel.y}, color, {std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)}});
  }
}

void SdlPainter::Flush() {
  if (vertices_.empty()) return;
  const Rect clip = toPixels_.Bounds(clip_);
  const int left = std::lround(clip.min.x), top = std::lround(clip.min.y);
  const SDL_Rect scissor{left, top, int(std::lround(clip.max.x)) - left, int(std::lround(clip.max.y)) - top};
  SDL_RenderSetClipRect(renderer_, &scissor);
  SDL_BlendMode blend;
  SDL_GetTextureBlendMode(texture_, &blend);
  if (solid_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  SDL_SetTextureBlendMode(texture_, blend);
  vertices_.clear();
  ++drawCalls_;
}
