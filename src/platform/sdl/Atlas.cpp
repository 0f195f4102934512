#include "platform/sdl/Atlas.h"

#include <cstring>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/sdl/Display.h"

namespace {

constexpr int kMostSharedPixels = 300'000;
constexpr int kAllPages = -1;
// The atlas counts frames drawn; while nothing moves, one is drawn every few frames of play.
constexpr int kQuietFramesDrawnPerSecond = kFramesPerStep / Display::kFramesPerQuietDrawing;
// Frames drawn, two seconds' worth while nothing moves, over which a page counts as drawn from lately.
constexpr int kRecentFrames = 2 * kQuietFramesDrawnPerSecond;
// Opaque parts smaller than this many pixels hide too little to be worth knowing.
constexpr int kLeastSolidPixels = 64 * 64;
// Frames drawn that a picture with a texture of its own keeps it unused, eight seconds' worth while nothing moves; a
// slow one, read again only at great cost, keeps it for ten minutes of quiet drawing.
constexpr int kFramesKeptUnused = 8 * kQuietFramesDrawnPerSecond,
              kFramesKeptUnusedWhenSlow = 600 * kQuietFramesDrawnPerSecond;
// Frames drawn between two looks for pictures kept unused, a second's worth while nothing moves.
constexpr int kFramesBetweenLooksForUnused = kQuietFramesDrawnPerSecond;

uint8_t* Channels(uint32_t& pixel) { return reinterpret_cast<uint8_t*>(&pixel); }
uint8_t Alpha(uint32_t pixel) { return Channels(pixel)[3]; }

bool HasItsOwnTexture(int width, int height) {
  return width * height > kMostSharedPixels || std::max(width, height) > Atlas::kPageWidth / 2;
}

void Unpremultiply(Bitmap& bitmap) {
  for (uint32_t& pixel : bitmap.pixels) {
    uint8_t* channels = Channels(pixel);
    for (int c = 0; c < 3 && channels[3]; ++c) channels[c] = std::min(255, channels[c] * 255 / channels[3]);
  }
}

}  // namespace

Bitmap ToBitmap(SurfacePointer surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};
  Bitmap bitmap{surface->w, surface->h, std::vector<uint32_t>(surface->w * surface->h)};
  for (int y = 0; y < bitmap.height; ++y) {
    std::memcpy(&bitmap.pixels[y * bitmap.width], static_cast<char*>(surface->pixels) + y * surface->pitch,
                bitmap.width * sizeof(uint32_t));
  }
  Premultiply(bitmap.pixels.data(), bitmap.pixels.size());
  return bitmap;
}

void Premultiply(uint32_t* pixels, size_t count) {
  for (uint32_t* pixel = pixels; pixel < pixels + count; ++pixel) {
    uint8_t* channels = Channels(*pixel);
    for (int c = 0; c < 3 && channels[3] < 255; ++c) channels[c] = (channels[c] * channels[3] + 127) / 255;
  }
}

Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half{(bitmap.width + 1) / 2, (bitmap.height + 1) / 2, {}};
  half.pixels.resize(size_t(half.width) * half.height);
  for (int y = 0; y < bitmap.height; y += 2) {
    HalvedRow(&bitmap.pixels[size_t(y) * bitmap.width],
              &bitmap.pixels[size_t(std::min(y + 1, bitmap.height - 1)) * bitmap.width], bitmap.width,
              &half.pixels[size_t(y / 2) * half.width]);
  }
  return half;
}

void HalvedRow(const uint32_t* upper, const uint32_t* lower, int width, uint32_t* to) {
  constexpr uint32_t kEveryOther = 0x00ff00ff;
  for (int x = 0; x < width; x += 2) {
    const int right = std::min(x + 1, width - 1);
    uint32_t even = 0x00020002, odd = even;
    for (const uint32_t pixel : {upper[x], upper[right], lower[x], lower[right]}) {
      even += pixel & kEveryOther;
      odd += pixel >> 8 & kEveryOther;
    }
    *to++ = (even >> 2 & kEveryOther) | (odd >> 2 & kEveryOther) << 8;
  }
}

// A lilac grey, which sits better in the palette than a neutral one.
void TurnGrey(Bitmap& bitmap) {
  for (uint32_t& pixel : bitmap.pixels) {
    uint8_t* channels = Channels(pixel);
    const int light = (channels[0] * 77 + channels[1] * 140 + channels[2] * 39) >> 8;
    channels[0] = light * 232 >> 8, channels[1] = light * 220 >> 8, channels[2] = light * 250 >> 8;
  }
}

Atlas::Atlas(SDL_Renderer* renderer, std::function<void()> finishDrawing)
    : renderer_(renderer),
      finishDrawing_(std::move(finishDrawing)),
      blend_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                        SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
  if (SDL_SetTextureBlendMode(MakeTexture(1, 1).get(), blend_) != 0) blend_ = SDL_BLENDMODE_BLEND;
}

TexturePointer Atlas::MakeTexture(int width, int height) const {
  TexturePointer texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, access_, width, height));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture.get(), blend_);
  return texture;
}

const Atlas::Entry* Atlas::Find(uint64_t key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  found->second.lastUse = frame_;
  return &found->second;
}

Atlas::Framed Atlas::Frame(Bitmap bitmap, bool trim, bool premultiplied) {
  Visible visible(bitmap.width, bitmap.height, trim);
  for (int y = 0; trim && y < bitmap.height; ++y) visible.Take(&bitmap.pixels[size_t(y) * bitmap.width]);
  const SDL_Rect part = visible.Part();
  if (part.w == 0) return {};
  Bitmap framed{part.w + 2, part.h + 2, std::vector<uint32_t>(size_t(part.w + 2) * (part.h + 2))};
  Solid solid(framed.width);
  for (int y = 0; y < framed.height; ++y) {
    uint32_t* row = &framed.pixels[size_t(y) * framed.width];
    FramedRow(&bitmap.pixels[size_t(RowOfFramed(y, part)) * bitmap.width], part, row);
    solid.Take(row);
  }
  return Finish(std::move(framed), part, bitmap.width, bitmap.height, solid.Largest(), solid.All(), premultiplied);
}

void Atlas::Visible::Take(const uint32_t* row) {
  for (int x = 0; x < width_; ++x) {
    if (!row[x]) continue;
    left_ = std::min(left_, x), right_ = std::max(right_, x), top_ = std::min(top_, y_), bottom_ = y_;
  }
  ++y_;
}

SDL_Rect Atlas::Visible::Part() const {
  if (!trim_) return {0, 0, width_, height_};
  if (right_ < 0) return {};
  // One clear pixel stays all round, for the filter to fade into.
  const int left = std::max(left_ - 1, 0), top = std::max(top_ - 1, 0);
  return {left, top, std::min(right_ + 2, width_) - left, std::min(bottom_ + 2, height_) - top};
}

// The largest rectangle of opaque pixels: for each row, the runs of opaque pixels above and in it stand as bars, and
// the largest rectangle under those bars is found with a stack.
void Atlas::Solid::Take(const uint32_t* row) {
  const int width = int(heights_.size()) - 1;
  for (int x = 0; x < width; ++x) {
    const bool opaque = Alpha(row[x]) == 255;
    heights_[x] = opaque ? heights_[x] + 1 : 0;
    all_ &= opaque;
  }
  stack_.clear();
  for (int x = 0; x <= width; ++x) {
    while (!stack_.empty() && heights_[stack_.back()] >= heights_[x]) {
      const int height = heights_[stack_.back()];
      stack_.pop_back();
      const int left = stack_.empty() ? 0 : stack_.back() + 1;
      if (height * (x - left) > best_.w * best_.h) best_ = {left, y_ - height + 1, x - left, height};
    }
    stack_.push_back(x);
  }
  ++y_;
}

SDL_Rect Atlas::Solid::Largest() const { return best_.w * best_.h >= kLeastSolidPixels ? best_ : SDL_Rect{}; }

// The part, with its edge pixels repeated once outwards so that the filter never reads a neighbour.
void Atlas::FramedRow(const uint32_t* row, SDL_Rect part, uint32_t* to) {
  const uint32_t* from = row + part.x;
  to[0] = from[0];
  std::copy_n(from, part.w, to + 1);
  to[part.w + 1] = from[part.w - 1];
}

Atlas::Framed Atlas::Finish(Bitmap framed, SDL_Rect part, int width, int height, SDL_Rect solid, bool allOpaque,
                            bool premultiplied) {
  const float w = width, h = height;
  Framed finished{std::move(framed),
                  {{part.x / w, 1 - (part.y + part.h) / h}, {(part.x + part.w) / w, 1 - part.y / h}}};
  if (!premultiplied) Unpremultiply(finished.bitmap);
  finished.solid = solid;
  finished.opaque = HasItsOwnTexture(finished.bitmap.width, finished.bitmap.height) && allOpaque;
  return finished;
}

Atlas::Entry& Atlas::Add(uint64_t key, Framed framed) {
  const Bitmap& bitmap = framed.bitmap;
  if (bitmap.width == 0) return entries_[key];
  Entry entry;
  entry.kept = framed.kept;
  entry.lastUse = frame_;

  SDL_Rect place{0, 0, bitmap.width, bitmap.height};
  Vec2 texel{1.f / place.w, 1.f / place.h};
  if (HasItsOwnTexture(place.w, place.h)) {
    entry.own = MakeTexture(place.w, place.h);
    entry.texture = entry.own.get();
    entry.opaque = framed.opaque;
  } else {
    Shelf& shelf = ShelfFor(place.w, place.h);
    place.x = std::exchange(shelf.x, shelf.x + place.w);
    place.y = shelf.y;
    texel = {1.f / kPageWidth, 1.f / kPageHeight};
    entry.page = shelf.page;
    entry.texture = pages_[shelf.page].texture.get();
  }
  SDL_UpdateTexture(entry.texture, &place, bitmap.pixels.data(), bitmap.width * sizeof(uint32_t));
  const Vec2 corner{place.x + 1.f, place.y + 1.f};
  entry.uv = {corner * texel, (corner + Vec2{place.w - 2.f, place.h - 2.f}) * texel};
  const auto known = entries_.find(key);
  if (known != entries_.end() && known->second.own) solid_.erase(known->second.texture);
  // A texel in from the edge of the opaque part, so that the filter reads none beyond it.
  if (const SDL_Rect solid = framed.solid; solid.w > 2 && solid.h > 2) {
    solid_[entry.texture].push_back({(place.x + solid.x + 1) * texel.x, (place.y + solid.y + 1) * texel.y,
                                     (solid.w - 2) * texel.x, (solid.h - 2) * texel.y});
  }
  return entries_[key] = std::move(entry);
}

bool Atlas::Shelf::Takes(int wide, int high) const {
  return high <= height && height <= high * 4 / 3 + 8 && x + wide <= kPageWidth;
}

bool Atlas::HasRoomFor(int width, int height, bool ownTexture) const {
  if (HasItsOwnTexture(width, height)) return ownTexture;
  if (std::ranges::any_of(shelves_, [&](const Shelf& shelf) { return shelf.Takes(width, height); })) return true;
  return PageWithRoomFor(ShelfHeight(height)) < int(pages_.size());
}

int Atlas::ShelfHeight(int height) { return (height + 7) / 8 * 8; }

int Atlas::PageWithRoomFor(int shelfHeight) const {
  int page = 0;
  while (page < int(pages_.size()) && pages_[page].usedHeight + shelfHeight > kPageHeight) ++page;
  return page;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  for (Shelf& shelf : shelves_) {
    if (shelf.Takes(width, height)) return shelf;
  }
  height = ShelfHeight(height);
  int page = PageWithRoomFor(height);
  if (page == kMostPages) {
    // Should emptying come round to a page emptied in this frame already, all start afresh, so that no frame runs
    // round emptying them.
    page = LeastWantedPage();
    if (pages_[page].emptiedIn == frame_) {
      Empty(kAllPages);
      page = 0;
    } else {
      Empty(page);
    }
    pages_[page].emptiedIn = frame_;
  }
  if (page == int(pages_.size())) pages_.push_back({MakeTexture(kPageWidth, kPageHeight)});
  shelves_.push_back({page, 0, pages_[page].usedHeight, height});
  pages_[page].usedHeight += height;
  return shelves_.back();
}

// The page that the last frames drew least from, by the room their pictures take; of those alike, the one drawn from
// least lately. What a frame drew there is read again in it, but the screen under a full one that has just opened,
// drawn a moment ago and soon again, keeps its pictures.
int Atlas::LeastWantedPage() const {
  std::vector<std::pair<float, int64_t>> wanted(pages_.size(), {0.f, -1});
  for (const auto& [key, entry] : entries_) {
    if (entry.page < 0) continue;
    auto& [drawn, lastUse] = wanted[entry.page];
    if (entry.lastUse >= frame_ - kRecentFrames) drawn += entry.uv.Size().x * entry.uv.Size().y;
    lastUse = std::max(lastUse, entry.lastUse);
  }
  return int(std::ranges::min_element(wanted) - wanted.begin());
}

void Atlas::MakeNextPageSoon() {
  if (pages_.empty() || int(pages_.size()) == kMostPages || pages_.back().usedHeight < kPageHeight * 3 / 4) return;
  pages_.push_back({MakeTexture(kPageWidth, kPageHeight)});
}

// What was gathered from the page is drawn first, since its pictures are about to be overwritten.
void Atlas::Empty(int page) {
  finishDrawing_();
  ++generation_;
  const auto on = [page](int other) { return other >= 0 && (page == kAllPages || other == page); };
  std::erase_if(entries_, [&](const auto& entry) { return on(entry.second.page); });
  std::erase_if(shelves_, [&](const Shelf& shelf) { return on(shelf.page); });
  for (int each = 0; each < int(pages_.size()); ++each) {
    if (!on(each)) continue;
    pages_[each].usedHeight = 0;
    solid_.erase(pages_[each].texture.get());
  }
}

void Atlas::EndFrame() {
  if (++frame_ % kFramesBetweenLooksForUnused != 0) return;
  const size_t freed = std::erase_if(entries_, [this](const auto& entry) {
    const bool unused =
        entry.second.own &&
        entry.second.lastUse < frame_ - (entry.second.slow ? kFramesKeptUnusedWhenSlow : kFramesKeptUnused);
    if (unused) solid_.erase(entry.second.texture);
    return unused;
  });
  if (freed > 0) ++generation_;
}

bool Atlas::IsOpaque(const SDL_Texture* texture, const SDL_FRect& uv) const {
  const auto parts = solid_.find(texture);
  if (parts == solid_.end()) return false;
  return std::ranges::any_of(parts->second, [&uv](const SDL_FRect& part) {
    return part.x <= uv.x && part.y <= uv.y && uv.x + uv.w <= part.x + part.w && uv.y + uv.h <= part.y + part.h;
  });
}
