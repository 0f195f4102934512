#include "platform/sdl/SdlPainter.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/Platform.h"

namespace {

constexpr uint64_t kWhiteKey = 0, kLetterKeys = 1ull << 63;

// Below this many screen pixels to a picture's pixel, filtering would skip some: a halved copy is used instead.
constexpr float kHalveBelow = 0.52f;

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer)
    : renderer_(renderer),
      atlas_(renderer, [this] { DrawSoFar(); }),
      reader_(*Host().pictures, atlas_.IsPremultiplied()) {}

void SdlPainter::BeginFrame(const Transform& canvasToPixels, int64_t frame, bool whole) {
  toPixels_ = canvasToPixels;
  frame_ = frame;
  whole_ = whole;
  scissorKnown_ = false;
  figures_ = {};
  SDL_GetRendererOutputSize(renderer_, &screen_.w, &screen_.h);
  front_.Clear();
  into_ = &front_;
}

SdlPainter::Figures SdlPainter::EndFrame() {
  into_ = &front_;
  Batches& frame = Arrange();
  figures_.drawn = whole_ || frame.drawn > 0 || !(frame == shown_);
  if (figures_.drawn) {
    Draw(frame);
    std::swap(frame, shown_);
  }
  atlas_.EndFrame();
  return figures_;
}

// Parts the frame into what goes into the still picture and what is drawn over it. A piece goes there once it has
// stood as it is for a while and lies under nothing that moves, so that drawing it first changes no pixel; one that
// lay under something that moves stays out for a while, so that the picture need not be remade each time.
SdlPainter::Batches& SdlPainter::Arrange() {
  constexpr double kWorthKeeping = 0.5;  // Screens covered.
  constexpr int kTile = 64;
  if (front_.drawn > 0 || whole_) {
    keptStill_.Clear();
    return front_;
  }
  ++walks_;
  std::swap(pieces_, lastPieces_);
  pieces_.clear();
  still_.Clear();
  moving_.Clear();
  movingBoxes_.clear();
  double stillCover = 0;
  for (const Batch& batch : front_.batches) {
    for (int quad = 0; quad < batch.count; quad += 6) {
      const SDL_Vertex* vertices = &front_.vertices[batch.first + quad];
      const std::string_view bytes(reinterpret_cast<const char*>(vertices), 6 * sizeof(SDL_Vertex));
      const uint64_t key = std::hash<std::string_view>{}(bytes) ^ reinterpret_cast<uintptr_t>(batch.texture) * 31 ^
                           (uint64_t(batch.scissor[0]) << 48 | uint64_t(batch.scissor[1]) << 32 |
                            uint64_t(batch.scissor[2]) << 16 | uint64_t(batch.scissor[3])) *
                               7 ^
                           batch.solid;
      Piece& piece = pieces_[key];
      if (piece.age == 0) {
        const auto known = lastPieces_.find(key);
        if (known != lastPieces_.end()) piece = known->second;
        ++piece.age;
      }

      // The pixels whose middles it may cover.
      float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
      for (int corner = 1; corner < 6; ++corner) {
        left = std::min(left, vertices[corner].position.x), right = std::max(right, vertices[corner].position.x);
        top = std::min(top, vertices[corner].position.y), bottom = std::max(bottom, vertices[corner].position.y);
      }
      const Scissor box{std::max(int(std::floor(left)), batch.scissor[0]),
                        std::max(int(std::floor(top)), batch.scissor[1]),
                        std::min(int(std::ceil(right)), batch.scissor[0] + batch.scissor[2]),
                        std::min(int(std::ceil(bottom)), batch.scissor[1] + batch.scissor[3])};
      const bool seen = box[0] < box[2] && box[1] < box[3];
      if (piece.age < kStillFrames) {
        moving_.Add(batch, vertices);
        if (seen) movingBoxes_.push_back(box);
        continue;
      }
      // The tiles of it that lie under something that moves are drawn over the still picture, cut out by the clip,
      // which leaves every pixel as it is. They stay so for a while.
      const int first = box[0] / kTile, last = (box[2] + kTile - 1) / kTile;
      const int high = box[1] / kTile, low = (box[3] + kTile - 1) / kTile, across = last - first;
      piece.outUntil.resize(seen ? size_t(across) * (low - high) : 0);
      bool out = false;
      for (const Scissor& moving : movingBoxes_) {
        if (!seen || box[0] >= moving[2] || moving[0] >= box[2] || box[1] >= moving[3] || moving[1] >= box[3]) continue;
        for (int y = std::max(moving[1], box[1]) / kTile; y * kTile < std::min(moving[3], box[3]); ++y) {
          for (int x = std::max(moving[0], box[0]) / kTile; x * kTile < std::min(moving[2], box[2]); ++x) {
            piece.outUntil[(y - high) * across + x - first] = walks_ + kOutFrames;
          }
        }
      }
      for (const int64_t until : piece.outUntil) out |= until > walks_;
      if (!out) {
        still_.Add(batch, vertices);
        stillCover += seen ? double(box[2] - box[0]) * (box[3] - box[1]) : 0;
        continue;
      }
      // Rows of tiles that are out alike go as one.
      const auto isOut = [&](int x, int y) { return piece.outUntil[(y - high) * across + x - first] > walks_; };
      const auto alike = [&](int y, int other) {
        for (int x = first; x < last; ++x) {
          if (isOut(x, y) != isOut(x, other)) return false;
        }
        return true;
      };
      // A small piece is not worth cutting.
      bool allOut = true;
      for (int y = high; y < low; ++y) {
        for (int x = first; x < last; ++x) allOut &= isOut(x, y);
      }
      if (allOut || (box[2] - box[0]) * (box[3] - box[1]) <= 2 * kTile * kTile) {
        moving_.Add(batch, vertices);
        movingBoxes_.push_back(box);
        continue;
      }
      for (int y = high; y < low;) {
        int below = y + 1;
        while (below < low && alike(y, below)) ++below;
        const int from = std::max(y * kTile, box[1]), to = std::min(below * kTile, box[3]);
        for (int x = first; x < last;) {
          const bool tileOut = isOut(x, y);
          int end = x + 1;
          while (end < last && isOut(end, y) == tileOut) ++end;
          Batch part = batch;
          const Scissor place{std::max(x * kTile, box[0]), from, std::min(end * kTile, box[2]), to};
          part.scissor = {place[0], place[1], place[2] - place[0], place[3] - place[1]};
          if (tileOut) {
            moving_.Add(part, vertices);
            movingBoxes_.push_back(place);
          } else {
            still_.Add(part, vertices);
            stillCover += double(place[2] - place[0]) * (place[3] - place[1]);
          }
          x = end;
        }
        y = below;
      }
    }
  }
  if (stillCover < kWorthKeeping * screen_.w * screen_.h) {
    keptStill_.Clear();
    return front_;
  }
  if (!stillPicture_.texture || !(still_ == keptStill_)) {
    // Things that move about it change what could go into it: it is remade once that has stood a few frames. So is
    // it when only a kept picture in it changed, which was read back in the frame before: no frame reads back twice.
    if (!(still_ == candidate_)) {
      candidate_ = still_;
      candidateRuns_ = 0;
    }
    // What the picture showed is forgotten, so that it is never taken for a later frame's, whose pictures may since
    // lie where others lay.
    keptStill_.Clear();
    if (++candidateRuns_ < kSteadyFrames) return front_;
    Draw(still_);
    figures_.remade = true;
    if (!stillPicture_.Take(renderer_, screen_, pixels_)) {
      keptStill_.Clear();
      return front_;
    }
    std::swap(keptStill_, still_);
  }
  figures_.overStill = true;
  arranged_.Clear();
  AddWhole(arranged_, stillPicture_);
  for (const Batch& batch : moving_.batches) {
    for (int quad = 0; quad < batch.count; quad += 6) arranged_.Add(batch, &moving_.vertices[batch.first + quad]);
  }
  return arranged_;
}

void SdlPainter::BeginBeneath() {
  if (into_ != &front_) return;
  beneath_.Clear();
  into_ = &beneath_;
  backdropFrom_ = 0;
}

void SdlPainter::BeginBackdrop() {
  if (into_ != &beneath_) return;
  backdropFrom_ = beneath_.batches.size();
  beneath_.split = true;
}

// What lies beneath is kept bare, remade once in a while, and again with the backdrop over it once that stands still.
// While the backdrop fades in or out it is drawn over the bare picture as it goes, which costs no reading back.
void SdlPainter::EndBeneath() {
  if (into_ != &beneath_) return;
  into_ = &front_;
  const Batches backdrop = beneath_.From(backdropFrom_);
  const int64_t walkedBefore = std::exchange(beneathWalkedAt_, frame_);
  const auto drawnAsItIs = [this] { Append(front_, beneath_); };
  if (beneath_.drawn > backdropFrom_) return drawnAsItIs();  // The backdrop is on screen in part already.
  const bool fresh = barePicture_.texture && !whole_ && beneath_.drawn == 0 && beneathAt_ <= frame_ &&
                     frame_ - beneathAt_ < kBeneathAge;
  if (!fresh) {
    Batches bare = beneath_;
    bare.vertices.resize(backdrop.batches.empty() ? bare.vertices.size() : beneath_.batches[backdropFrom_].first);
    bare.batches.resize(backdropFrom_);
    Draw(bare);
    const bool wasOpen = !whole_ && frame_ - walkedBefore <= kFramesPerDrawing;
    if (!barePicture_.Take(renderer_, screen_, pixels_)) return drawnAsItIs();
    beneathAt_ = frame_;
    dimmedIsStale_ = true;
    // The dimmed picture is remade from it in the next frame, so that no frame reads back twice; this one still
    // shows the dimmed picture of a moment ago.
    if (wasOpen && dimmedPicture_.texture && backdrop == keptBackdrop_) return AddWhole(front_, dimmedPicture_);
  }
  if (dimmedPicture_.texture && backdrop == keptBackdrop_ && !dimmedIsStale_) return AddWhole(front_, dimmedPicture_);

  Batches dimmed;
  AddWhole(dimmed, barePicture_);
  Append(dimmed, backdrop);
  if (backdrop == lastBackdrop_ || backdrop == keptBackdrop_) {
    Draw(dimmed);
    if (dimmedPicture_.Take(renderer_, screen_, pixels_)) {
      keptBackdrop_ = backdrop;
      dimmedIsStale_ = false;
      return AddWhole(front_, dimmedPicture_);
    }
  }
  lastBackdrop_ = backdrop;
  Append(front_, dimmed);
}

void SdlPainter::Append(Batches& into, const Batches& from) {
  for (const Batch& batch : from.batches) {
    for (int quad = 0; quad < batch.count; quad += 6) into.Add(batch, &from.vertices[batch.first + quad]);
  }
}

bool SdlPainter::Kept::Take(SDL_Renderer* renderer, SDL_Rect screen, std::vector<uint32_t>& pixels) {
  int width = 0, height = 0;
  if (texture) SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
  if (width != screen.w || height != screen.h) {
    texture.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, screen.w, screen.h));
    if (!texture) return false;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  }
  pixels.resize(size_t(screen.w) * screen.h);
  const int pitch = screen.w * sizeof(uint32_t);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch) != 0 ||
      SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), pitch) != 0) {
    texture.reset();
    return false;
  }
  ++version;
  return true;
}

// A kept picture, over the whole screen, pixel for pixel.
void SdlPainter::AddWhole(Batches& into, const Kept& kept) const {
  const float w = screen_.w, h = screen_.h;
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex corners[] = {{{0, 0}, white, {0, 0}}, {{w, 0}, white, {1, 0}}, {{w, h}, white, {1, 1}},
                                {{0, 0}, white, {0, 0}}, {{w, h}, white, {1, 1}}, {{0, h}, white, {0, 1}}};
  into.split = true;
  into.Add({kept.texture.get(), {0, 0, screen_.w, screen_.h}, true, kept.version, 0, 0}, corners);
  into.split = true;
}

// The atlas is about to put other pictures where some of the gathered ones lie, so these are drawn now. The frame
// is then drawn whole, and what lies beneath a backdrop is drawn afresh.
void SdlPainter::DrawSoFar() {
  whole_ = true;
  if (into_ == &beneath_) {
    Draw(beneath_);
  } else {
    Draw(front_);
  }
}

// From where the last drawing of these left off; from the start, on a cleared screen.
void SdlPainter::Draw(Batches& batches) {
  const bool covered = !batches.batches.empty() && batches.batches[0].version != 0;  // By a kept picture.
  if (batches.drawn == 0 && !covered) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0x2e, 0x14, 0x33, 255);
    SDL_RenderClear(renderer_);
  }
  const double screenPixels = std::max(1, screen_.w * screen_.h);
  for (; batches.drawn < batches.batches.size(); ++batches.drawn) {
    const Batch& batch = batches.batches[batches.drawn];
    const SDL_Rect scissor{batch.scissor[0], batch.scissor[1], batch.scissor[2], batch.scissor[3]};
    SDL_RenderSetClipRect(renderer_, &scissor);
    SDL_BlendMode blend;
    SDL_GetTextureBlendMode(batch.texture, &blend);
    if (batch.solid) SDL_SetTextureBlendMode(batch.texture, SDL_BLENDMODE_NONE);
    const SDL_Vertex* vertices = &batches.vertices[batch.first];
    SDL_RenderGeometry(renderer_, batch.texture, vertices, batch.count, nullptr, 0);
    SDL_SetTextureBlendMode(batch.texture, blend);
    ++figures_.drawCalls;

    // The pixels covered, with a triangle's share inside the clip taken to be its bounding box's.
    double covered = 0;
    for (int corner = 0; corner + 2 < batch.count; corner += 3) {
      const SDL_FPoint a = vertices[corner].position, b = vertices[corner + 1].position,
                       c = vertices[corner + 2].position;
      const float left = std::min({a.x, b.x, c.x}), right = std::max({a.x, b.x, c.x});
      const float top = std::min({a.y, b.y, c.y}), bottom = std::max({a.y, b.y, c.y});
      const double box = double(right - left) * (bottom - top);
      if (box <= 0) continue;
      const double inside =
          std::max(0.f, std::min(right, float(scissor.x + scissor.w)) - std::max(left, float(scissor.x))) *
          std::max(0.f, std::min(bottom, float(scissor.y + scissor.h)) - std::max(top, float(scissor.y)));
      covered += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2 * inside / box;
    }
    (batch.solid ? figures_.opaque : figures_.blended) += covered / screenPixels;
  }
}

void SdlPainter::Batches::Clear() {
  vertices.clear();
  batches.clear();
  drawn = 0;
  split = false;
}

void SdlPainter::Batches::Add(const Batch& like, const SDL_Vertex* quad) {
  if (std::exchange(split, false) || batches.size() == drawn || batches.back().texture != like.texture ||
      batches.back().scissor != like.scissor || batches.back().solid != like.solid ||
      batches.back().version != like.version) {
    batches.push_back({like.texture, like.scissor, like.solid, like.version, static_cast<int>(vertices.size()), 0});
  }
  vertices.insert(vertices.end(), quad, quad + 6);
  batches.back().count += 6;
}

SdlPainter::Batches SdlPainter::Batches::From(size_t batch) const {
  Batches from;
  if (batch >= batches.size()) return from;
  const int first = batches[batch].first;
  from.vertices.assign(vertices.begin() + first, vertices.end());
  from.batches.assign(batches.begin() + static_cast<std::ptrdiff_t>(batch), batches.end());
  for (Batch& each : from.batches) each.first -= first;
  return from;
}

bool SdlPainter::Batches::operator==(const Batches& other) const {
  return batches == other.batches && vertices.size() == other.vertices.size() &&
         std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0;
}

float SdlPainter::PixelsPerUnit(const Brush& brush) const {
  return toPixels_.xAxis.x * std::max(brush.transform.xAxis.Length(), brush.transform.yAxis.Length());
}

SdlPainter::Look SdlPainter::LookOf(const Brush& brush, const Picture& picture, Vec2 shownSize, bool trim) const {
  // A nine-slice picture's patches all use one copy, whatever their stretch.
  const Vec2 size = picture.IsSliced() ? picture.box.Size() : shownSize;
  float density = PixelsPerUnit(brush) * std::max(size.x / picture.pixels.x, size.y / picture.pixels.y);
  int halvings = 0;
  for (; density < kHalveBelow && halvings < 3; density *= 2) ++halvings;
  return LookOf({&picture, halvings, brush.grey, trim});
}

SdlPainter::Look SdlPainter::LookOf(const PictureReader::Wanted& wanted) {
  return {reinterpret_cast<uintptr_t>(wanted.picture) << 4 | uint64_t(wanted.halvings) << 2 | wanted.grey << 1 |
              wanted.trim,
          wanted};
}

const Atlas::Entry& SdlPainter::EntryOf(const Brush& brush, const Picture& picture, Vec2 shownSize, bool trim) {
  const Look look = LookOf(brush, picture, shownSize, trim);
  if (const Atlas::Entry* known = atlas_.Find(look.key)) return *known;
  return atlas_.Add(look.key, Atlas::Frame(reader_.Read(look.wanted), trim, atlas_.IsPremultiplied()));
}

// Paints nothing, and notes what pictures the painter lacks.
class SdlPainter::Foresight : public Painter {
 public:
  explicit Foresight(SdlPainter& painter) : painter_(painter) {}

  void Paint(const Brush& brush, const Picture& picture, Rect place, Color, Rect cutout) override {
    if (cutout.IsEmpty() || !brush.transform.Bounds(place).Touches(brush.clip)) return;
    Want(brush, picture, {place.Size().x / cutout.Size().x, place.Size().y / cutout.Size().y}, true);
  }
  void PaintSector(const Brush& brush, const Picture& picture, Rect place, Color, float) override {
    Want(brush, picture, place.Size(), false);
  }
  void PaintLetter(const Brush&, char32_t, Vec2, float, float, Color) override {}
  void Fill(const Brush&, Rect, Color) override {}

  std::vector<Look> wanted;

 private:
  void Want(const Brush& brush, const Picture& picture, Vec2 shownSize, bool trim) {
    const Look look = painter_.LookOf(brush, picture, shownSize, trim);
    if (painter_.atlas_.Find(look.key) || std::ranges::count(keys_, look.key)) return;
    keys_.push_back(look.key);
    wanted.push_back(look);
  }

  SdlPainter& painter_;
  std::vector<uint64_t> keys_;
};

void SdlPainter::Prepare(const std::function<void(Painter&)>& walk) {
  Foresight foresight(*this);
  walk(foresight);
  if (foresight.wanted.empty()) {
    // A frame with nothing to read makes a texture of a picture read ahead, whole and in colour, as it is drawn most.
    // It is kept a long while unused, since reading it again would hold a frame up. One drawn already, such as the
    // start's own picture, is not.
    if (auto ahead = reader_.TakeReadAhead()) {
      const Look look = LookOf({ahead->first, 0, false, true});
      if (!atlas_.Find(look.key)) atlas_.Add(look.key, std::move(ahead->second)).slow = true;
    }
    return;
  }
  std::vector<PictureReader::Wanted> wanted;
  for (const Look& look : foresight.wanted) wanted.push_back(look.wanted);
  reader_.ReadAll(
      wanted, [&](size_t index, Atlas::Framed framed) { atlas_.Add(foresight.wanted[index].key, std::move(framed)); });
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
  if (!scissorKnown_ || brush.clip != clip_) {
    const Rect clip = toPixels_.Bounds(clip_ = brush.clip);
    const int left = std::lround(clip.min.x), top = std::lround(clip.min.y);
    scissor_ = {left, top, int(std::lround(clip.max.x)) - left, int(std::lround(clip.max.y)) - top};
    scissorKnown_ = true;
  }

  const SDL_Color color{Uint8(tint.r * weight), Uint8(tint.g * weight), Uint8(tint.b * weight), Uint8(255 * alpha)};
  SDL_Vertex quad[6];
  int made = 0;
  for (int corner : {0, 1, 2, 0, 2, 3}) {
    const Vec2 pixel = toPixels_(brush.transform(corners[corner])), share = entry.kept.ShareOf(shares[corner]);
    const Vec2 uv = entry.uv.At({share.x, 1 - share.y});
    quad[made++] = {{pixel.x, pixel.y}, color, {std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)}};
  }
  into_->Add({entry.texture, scissor_, entry.opaque && alpha == 1, 0, 0, 0}, quad);
}
