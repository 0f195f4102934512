#include "platform/sdl/Atlas.h"

#include <cstring>
#include <utility>

namespace {

constexpr int kPageWidth = 2048, kPageHeight = 2048, kMostPages = 3;
constexpr int kMostSharedPixels = 300'000;
constexpr int kAllPages = -1;
// Opaque parts smaller than this many pixels hide too little to be worth knowing.
constexpr int kLeastSolidPixels = 64 * 64;
// Frames drawn that a picture with a texture of its own keeps it unused; a slow one, read again only at great cost,
// keeps it for ten minutes of quiet drawing.
constexpr int kFramesKeptUnused = 240, kFramesKeptUnusedWhenSlow = 30 * 600;

uint8_t* Channels(uint32_t& pixel) { return reinterpret_cast<uint8_t*>(&pixel); }
uint8_t Alpha(uint32_t pixel) { return Channels(pixel)[3]; }

SDL_Rect VisiblePart(const Bitmap& bitmap) {
  int left = bitmap.width, right = -1, top = bitmap.height, bottom = -1;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (!bitmap.pixels[y * bitmap.width + x]) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = y;
    }
  }
  if (right < 0) return {};
  // One clear pixel stays all round, for the filter to fade into.
  left = std::max(left - 1, 0), top = std::max(top - 1, 0);
  return {left, top, std::min(right + 2, bitmap.width) - left, std::min(bottom + 2, bitmap.height) - top};
}

bool HasItsOwnTexture(int width, int height) {
  return width * height > kMostSharedPixels || std::max(width, height) > kPageWidth / 2;
}

// The part, with its edge pixels repeated once outwards so that the filter never reads a neighbour.
Bitmap WithFrame(const Bitmap& bitmap, SDL_Rect part) {
  Bitmap framed{part.w + 2, part.h + 2, std::vector<uint32_t>((part.w + 2) * (part.h + 2))};
  for (int y = 0; y < framed.height; ++y) {
    const uint32_t* from = &bitmap.pixels[(part.y + std::clamp(y - 1, 0, part.h - 1)) * bitmap.width + part.x];
    uint32_t* to = &framed.pixels[y * framed.width];
    to[0] = from[0];
    std::copy_n(from, part.w, to + 1);
    to[part.w + 1] = from[part.w - 1];
  }
  return framed;
}

// The largest rectangle of opaque pixels: for each row, the runs of opaque pixels above and in it stand as bars, and
// the largest rectangle under those bars is found with a stack.
SDL_Rect SolidPart(const Bitmap& bitmap) {
  SDL_Rect best = {};
  std::vector<int> heights(bitmap.width + 1, 0), stack;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      heights[x] = Alpha(bitmap.pixels[y * bitmap.width + x]) == 255 ? heights[x] + 1 : 0;
    }
    stack.clear();
    for (int x = 0; x <= bitmap.width; ++x) {
      while (!stack.empty() && heights[stack.back()] >= heights[x]) {
        const int height = heights[stack.back()];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        if (height * (x - left) > best.w * best.h) best = {left, y - height + 1, x - left, height};
      }
      stack.push_back(x);
    }
  }
  return best.w * best.h >= kLeastSolidPixels ? best : SDL_Rect{};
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
  for (uint32_t& pixel : bitmap.pixels) {
    uint8_t* channels = Channels(pixel);
    for (int c = 0; c < 3 && channels[3] < 255; ++c) channels[c] = (channels[c] * channels[3] + 127) / 255;
  }
  return bitmap;
}

Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half{(bitmap.width + 1) / 2, (bitmap.height + 1) / 2, {}};
  half.pixels.reserve(half.width * half.height);
  constexpr uint32_t kEveryOther = 0x00ff00ff;
  for (int y = 0; y < bitmap.height; y += 2) {
    for (int x = 0; x < bitmap.width; x += 2) {
      uint32_t even = 0x00020002, odd = even;
      for (int corner = 0; corner < 4; ++corner) {
        const uint32_t pixel = bitmap.pixels[std::min(y + corner / 2, bitmap.height - 1) * bitmap.width +
                                             std::min(x + corner % 2, bitmap.width - 1)];
        even += pixel & kEveryOther;
        odd += pixel >> 8 & kEveryOther;
      }
      half.pixels.push_back((even >> 2 & kEveryOther) | (odd >> 2 & kEveryOther) << 8);
    }
  }
  return half;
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
  TexturePointer texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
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
  const SDL_Rect part = trim ? VisiblePart(bitmap) : SDL_Rect{0, 0, bitmap.width, bitmap.height};
  if (part.w == 0) return {};
  const float width = bitmap.width, height = bitmap.height;
  Framed framed{WithFrame(bitmap, part),
                {{part.x / width, 1 - (part.y + part.h) / height}, {(part.x + part.w) / width, 1 - part.y / height}}};
  if (!premultiplied) Unpremultiply(framed.bitmap);
  if (framed.bitmap.width * framed.bitmap.height >= kLeastSolidPixels) framed.solid = SolidPart(framed.bitmap);
  if (HasItsOwnTexture(framed.bitmap.width, framed.bitmap.height)) {
    framed.opaque = std::ranges::all_of(framed.bitmap.pixels, [](uint32_t pixel) { return Alpha(pixel) == 255; });
  }
  return framed;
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

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  for (Shelf& shelf : shelves_) {
    if (height <= shelf.height && shelf.height <= height * 4 / 3 + 8 && shelf.x + width <= kPageWidth) return shelf;
  }
  height = (height + 7) / 8 * 8;
  int page = 0;
  while (page < int(pages_.size()) && pages_[page].usedHeight + height > kPageHeight) ++page;
  if (page == kMostPages) {
    std::vector<int64_t> lastUse(pages_.size(), -1);
    for (const auto& [key, entry] : entries_) {
      if (entry.page >= 0) lastUse[entry.page] = std::max(lastUse[entry.page], entry.lastUse);
    }
    page = int(std::ranges::min_element(lastUse) - lastUse.begin());
    // When every page is drawn from in this frame, all start afresh, so that no frame runs round emptying them.
    if (lastUse[page] >= frame_) {
      Empty(kAllPages);
      page = 0;
    } else {
      Empty(page);
    }
  }
  if (page == int(pages_.size())) pages_.push_back({MakeTexture(kPageWidth, kPageHeight)});
  shelves_.push_back({page, 0, pages_[page].usedHeight, height});
  pages_[page].usedHeight += height;
  return shelves_.back();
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
  if (++frame_ % 30 != 0) return;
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
