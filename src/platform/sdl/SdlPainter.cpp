#include "platform/sdl/SdlPainter.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/Platform.h"
#include "platform/engine/Fault.h"

namespace {

constexpr uint64_t kWhiteKey = 0, kLetterKeys = 1ull << 63;
// The side of the white picture that fills are drawn from. SDL's software renderer copies an upright quad from the
// whole texels that its corners span, and one texel wide its span may round down to none.
constexpr int kWhiteSide = 8;

// Below this many screen pixels to a picture's pixel, filtering would skip some: a halved copy is used instead.
constexpr float kHalveBelow = 0.52f;

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, bool screenKeeps)
    : renderer_(renderer),
      drawer_(renderer,
              [this](const SDL_Texture* texture, const SDL_FRect& uv) { return atlas_.IsOpaque(texture, uv); }),
      atlas_(renderer, [this] { DrawSoFar(); }),
      reader_(*Host().pictures, atlas_.IsPremultiplied(),
              DrawsInSoftware(renderer) ? PictureReader::kMostKeptBytesInSoftware : PictureReader::kMostKeptBytes),
      screenKeeps_(screenKeeps),
      screenHolds_(screenKeeps) {
  drawer_.LeaveNothingOut();
  if (!SDL_RenderTargetSupported(renderer)) {
    Log("The renderer has no render targets: the game draws every frame whole.");
    keepsPictures_ = false;
    layersFailed_ = true;
    drawer_.LeaveNothingOut(false);
  }
  if (!CutsExactly(renderer)) {
    Log("This renderer makes each kept picture whole and draws each frame on the screen whole: a quad cut by a clip "
        "would show other pixels there.");
    screenKeeps_ = false;
    drawer_.LeaveNothingOut(false);
    drawer_.CutNothing();
    drawer_.ClipUprightQuads();
    drawer_.CopyScaledOnce();
    atlas_.MakeTexturesReadable();
    // It fills a rectangle three times as fast as it copies the white picture tinted, to the same pixels; a dimming
    // backdrop covers the screen.
    fillsPlain_ = true;
    copiesOpaqueParts_ = true;
  }
}

void SdlPainter::BeginFrame(const Transform& canvasToPixels, int64_t frame, bool whole, int64_t sinceTouch,
                            int behind) {
  toPixels_ = canvasToPixels;
  frame_ = frame;
  if (sinceTouch < sinceTouch_) hidden_.clear();  // What the screen on top hides may be other now.
  if (atlas_.Generation() != scaledCopiesOf_) drawer_.ForgetScaledCopies();
  scaledCopiesOf_ = atlas_.Generation();
  whole_ = whole;
  sinceTouch_ = sinceTouch;
  behind_ = behind;
  scissorKnown_ = false;
  figures_ = {};
  drawer_.BeginFrame();
  front_.Clear();
  into_ = &front_;
  beneathAt_.reset();
  layersPainted_ = 0;
}

SdlPainter::Figures SdlPainter::EndFrame() {
  into_ = &front_;
  const Plan plan = PlanOfFrame();
  if (beneathAt_) ShowBeneath();
  Batches* frame = &front_;
  if (plan != Plan::kWhole) {
    const StillPicture::Arranged arranged = still_.Arrange(front_, drawer_, atlas_.Generation());
    frame = arranged.batches;
    figures_.overStill = arranged.overStill;
    figures_.remade |= arranged.remade;
  }
  figures_.drawn = whole_ || frame->drawn > 0 || !(*frame == shown_);
  if (figures_.drawn) {
    // Drawn across an emptying of the atlas, the first of its quads read pictures that are gone from where they lay:
    // it is taken for no frame after, nor for one of any generation.
    const uint64_t generation = acrossEmptying_ ? KeptScreen::kNoGeneration : atlas_.Generation();
    if (screenKeeps_) {
      figures_.drawn = screen_.Draw(drawer_, *frame, generation, plan == Plan::kWhole ? 0 : behind_);
    } else {
      // Where the screen holds the frame before whole and this one only adds to it, as the first frame of a popup
      // over a screen that stood as it was does, only what it adds is drawn: that needs no quad cut.
      if (screenHolds_ && plan != Plan::kWhole && behind_ == 1 && frame->drawn == 0 && !shown_.batches.empty() &&
          shownIn_ == generation && generation != KeptScreen::kNoGeneration && frame->BeginsWith(shown_))
        frame->drawn = shown_.batches.size();
      drawer_.Draw(*frame);
    }
    std::swap(*frame, shown_);
    shownIn_ = generation;
    if (acrossEmptying_) shown_.Clear();
  }
  if (std::exchange(acrossEmptying_, false)) {
    for (Layer& layer : layers_) layer.held.Clear();
  }
  // A layer that no frame has painted for a while lets go of its picture, which is as large as the screen.
  while (layers_.size() > layersPainted_ && layers_.back().painted < frame_ - kFramesLayerKeptUnpainted) {
    layers_.pop_back();
  }
  atlas_.EndFrame();
  static_cast<DrawingCost&>(figures_) = drawer_.cost();
  return figures_;
}

// The one place that decides how the frame is drawn. It is drawn whole where the window asks for all of it, where the
// atlas was emptied while it was painted, which drew what was gathered until then at once, and where no pictures are
// kept; otherwise it begins with kept pictures.
SdlPainter::Plan SdlPainter::PlanOfFrame() const {
  if (whole_ || !keepsPictures_) return Plan::kWhole;
  return beneathAt_ ? Plan::kOverBeneath : Plan::kFromStill;
}

void SdlPainter::Forget() {
  still_.Forget();
  picturesBeneath_.Forget();
  screen_.Forget();
}

void SdlPainter::KeepNoPictures() {
  keepsPictures_ = false;
  layersFailed_ = true;
  drawer_.LeaveNothingOut(false);
  Forget();
}

void SdlPainter::BeginBeneath(uint64_t screens) {
  if (into_ != &front_) return;
  beneath_.Clear();
  into_ = &beneath_;
  backdropFrom_ = 0;
  screensBeneath_ = screens;
}

void SdlPainter::BeginBackdrop() {
  if (into_ != &beneath_) return;
  backdropFrom_ = beneath_.batches.size();
  beneath_.split = true;
}

void SdlPainter::EndBeneath() {
  if (into_ != &beneath_) return;
  into_ = &front_;
  if (!keepsPictures_) return front_.Append(beneath_);
  beneathAt_ = front_.batches.size();
  front_.split = true;
}

// What the screens above hide of it is left out, so that it changes less often, and what moves there unseen does
// not remake its pictures.
void SdlPainter::ShowBeneath() {
  const size_t at = *std::exchange(beneathAt_, std::nullopt);
  const Batches above = front_.From(at);
  Batches frame = front_.Before(at);
  frame.drawn = front_.drawn;
  Batches bare = beneath_.Before(backdropFrom_), backdrop = beneath_.From(backdropFrom_);
  if (PlanOfFrame() == Plan::kWhole) {
    frame.Append(beneath_);
  } else {
    if (std::optional<Batches> visible = drawer_.Visible(bare, above)) bare = std::move(*visible);
    if (std::optional<Batches> visible = drawer_.Visible(backdrop, above)) backdrop = std::move(*visible);
    const PicturesBeneath::Moment now{frame_, whole_, sinceTouch_, atlas_.Generation(),
                                      above.ShowsTheSame(aboveBefore_)};
    figures_.remade |= picturesBeneath_.Show(bare, backdrop, screensBeneath_, now, beneath_, frame, drawer_);
  }
  frame.split = true;
  frame.Append(above);
  front_ = std::move(frame);
  aboveBefore_ = above;
}

bool SdlPainter::BeginLayer() {
  // One within another is painted as it is; so is every one where no picture can be drawn into.
  if (outside_ || layersFailed_) return false;
  if (layersPainted_ == layers_.size()) layers_.emplace_back();
  Layer& layer = layers_[layersPainted_];
  const SDL_Rect screen = drawer_.screen();
  int width = 0, height = 0;
  if (layer.texture) SDL_QueryTexture(layer.texture.get(), nullptr, nullptr, &width, &height);
  if (width != screen.w || height != screen.h) {
    layer.held.Clear();
    layer.texture.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screen.w, screen.h));
    if (!layer.texture) {
      layersFailed_ = true;
      Log(std::string("See-through figures are drawn part by part: no picture to draw them into. ") + SDL_GetError());
      return false;
    }
    SDL_SetTextureScaleMode(layer.texture.get(), SDL_ScaleModeNearest);
    // It holds what the atlas's pictures left, with their colours weighted by their cover as the atlas's are.
    SDL_SetTextureBlendMode(layer.texture.get(),
                            atlas_.IsPremultiplied()
                                ? SDL_ComposeCustomBlendMode(
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)
                                : SDL_BLENDMODE_BLEND);
  }
  ++layersPainted_;
  layer.painted = frame_;
  layer.gathered.Clear();
  outside_ = std::exchange(into_, &layer.gathered);
  return true;
}

// The layer is drawn into its picture unless that holds it already, and the picture goes where the layer lies.
void SdlPainter::EndLayer(float alpha) {
  if (!outside_) return;
  Layer& layer = layers_[layersPainted_ - 1];
  into_ = std::exchange(outside_, nullptr);
  const SDL_Rect place = PlaceOf(layer.gathered);
  if (SDL_RectEmpty(&place)) return;
  if (whole_ || layer.gathered.drawn > 0 || !(layer.gathered == layer.held)) {
    DrawLayer(layer, &place);
    layer.version = ++layerVersions_;
    std::swap(layer.held, layer.gathered);
  }

  const SDL_Rect screen = drawer_.screen();
  const Uint8 cover = Uint8(std::clamp(alpha, 0.f, 1.f) * 255), light = atlas_.IsPremultiplied() ? cover : 255;
  const SDL_Color color{light, light, light, cover};
  const float left = place.x, top = place.y, right = place.x + place.w, bottom = place.y + place.h;
  const float w = screen.w, h = screen.h;
  const SDL_Vertex corners[] = {
      {{left, top}, color, {left / w, top / h}},         {{right, top}, color, {right / w, top / h}},
      {{right, bottom}, color, {right / w, bottom / h}}, {{left, top}, color, {left / w, top / h}},
      {{right, bottom}, color, {right / w, bottom / h}}, {{left, bottom}, color, {left / w, bottom / h}}};
  into_->Add({layer.texture.get(), {0, 0, screen.w, screen.h}, false, layer.version, 0, 0}, corners);
}

// The pixels that the batches may touch, on the screen.
SDL_Rect SdlPainter::PlaceOf(const Batches& batches) const {
  const SDL_Rect screen = drawer_.screen();
  float left = screen.w, top = screen.h, right = 0, bottom = 0;
  for (const SDL_Vertex& vertex : batches.vertices) {
    left = std::min(left, vertex.position.x), right = std::max(right, vertex.position.x);
    top = std::min(top, vertex.position.y), bottom = std::max(bottom, vertex.position.y);
  }
  const int x = std::max(0, int(std::floor(left))), y = std::max(0, int(std::floor(top)));
  return {x, y, std::min(screen.w, int(std::ceil(right))) - x, std::min(screen.h, int(std::ceil(bottom))) - y};
}

// From where an earlier drawing of it left off; from the start onto a clear `place`, or a clear picture without one.
void SdlPainter::DrawLayer(Layer& layer, const SDL_Rect* place) {
  SDL_SetRenderTarget(renderer_, layer.texture.get());
  if (layer.gathered.drawn == 0) drawer_.Clear(place ? *place : drawer_.screen(), {0, 0, 0, 0});
  drawer_.DrawOver(layer.gathered);
  SDL_SetRenderTarget(renderer_, nullptr);
}

// The atlas is about to put other pictures where some of the gathered ones lie, so these are drawn now. The frame
// is then drawn whole, and what lies beneath a backdrop is drawn afresh.
void SdlPainter::DrawSoFar() {
  whole_ = true;
  acrossEmptying_ = true;
  if (outside_) DrawLayer(layers_[layersPainted_ - 1], nullptr);
  Batches* gathering = outside_ ? outside_ : into_;
  if (gathering == &front_ && beneathAt_) ShowBeneath();
  drawer_.Draw(gathering == &beneath_ ? beneath_ : front_);
  drawer_.ForgetScaledCopies();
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
  return atlas_.Add(look.key, reader_.ReadFramed(look.wanted));
}

// Paints nothing, and notes what pictures the painter lacks.
class SdlPainter::Foresight : public Painter {
 public:
  // One that looks ahead leaves the atlas's record of what was drawn lately as it is, but for what shows the moment the
  // screen on top closes: that counts as drawn, so that the atlas keeps it and the closing has it at hand.
  explicit Foresight(SdlPainter& painter, bool ahead = false) : painter_(painter), ahead_(ahead) {}

  void Paint(const Brush& brush, const Picture& picture, Rect place, Color tint, Rect cutout) override {
    if (cutout.IsEmpty() || !brush.transform.Bounds(place).Touches(brush.clip)) return;
    Want(brush, picture, {place.Size().x / cutout.Size().x, place.Size().y / cutout.Size().y}, true);
    if (ahead_) painter_.ForeseeScaled(brush, picture, place, tint, cutout);
  }
  void PaintSector(const Brush& brush, const Picture& picture, Rect place, Color, float) override {
    Want(brush, picture, place.Size(), false);
  }
  void PaintLetter(const Brush&, char32_t, Vec2, float, float, Color) override {}
  void Fill(const Brush&, Rect, Color) override {}
  void EndShownNext() override { shownNext_ = false; }
  void EndCovered() override { covered_ = false; }
  // Only those that the screen on top hides: elsewhere their parts would take the room that reading ahead has for the
  // pictures of what may open next.
  bool ForeseesFigures() const override { return !ahead_ || covered_; }

  std::vector<Look> wanted;
  std::vector<Hidden> hidden;  // Of those wanted, what the screen on top hides.

 private:
  void Want(const Brush& brush, const Picture& picture, Vec2 shownSize, bool trim) {
    const Look look = painter_.LookOf(brush, picture, shownSize, trim);
    if ((ahead_ && !shownNext_ ? painter_.atlas_.Has(look.key) : painter_.atlas_.Find(look.key) != nullptr) ||
        std::ranges::count(keys_, look.key))
      return;
    keys_.push_back(look.key);
    wanted.push_back(look);
    if (ahead_ && covered_) hidden.push_back({look, shownNext_});
  }

  SdlPainter& painter_;
  bool ahead_, shownNext_ = true, covered_ = true;
  std::vector<uint64_t> keys_;
};

void SdlPainter::Prepare(const std::function<void(Painter&)>& walk, const std::function<void(Painter&)>& foresee) {
  const auto wantedBy = [](const Foresight& foresight) {
    std::vector<PictureReader::Wanted> wanted;
    for (const Look& look : foresight.wanted) wanted.push_back(look.wanted);
    return wanted;
  };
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
    PutBackWhatIsHidden();
    if (!foresee) return;
    atlas_.MakeNextPageSoon();
    Foresight ahead(*this, true);
    foresee(ahead);
    hidden_ = std::move(ahead.hidden);
    const SDL_Rect screen = drawer_.screen();
    drawer_.MakeScaledCopy(scaledAhead_, kScaledAheadShare * screen.w * screen.h);
    scaledAhead_.Clear();
    // What the screen on top hides is read first, whatever its size: it is wanted soonest.
    return reader_.ReadAhead(wantedBy(ahead), hidden_.size());
  }
  const uint64_t generation = atlas_.Generation();
  reader_.ReadAll(wantedBy(foresight), [&](size_t index, Atlas::Framed framed) {
    atlas_.Add(foresight.wanted[index].key, std::move(framed));
  });
  if (atlas_.Generation() == generation) return;
  // The atlas started afresh to take them: what the frame had in it before is read again, all at once too.
  Foresight again(*this);
  walk(again);
  reader_.ReadAll(wantedBy(again),
                  [&](size_t index, Atlas::Framed framed) { atlas_.Add(again.wanted[index].key, std::move(framed)); });
}

// While the game stands still, what the screen on top hides and the atlas let go of goes back into it once it has been
// read ahead, a few pictures a frame, so that the closing that shows it has it at hand. Where it would empty a page it
// waits for that closing; so does a large picture that lies deeper, which would take a texture of its own meanwhile.
void SdlPainter::PutBackWhatIsHidden() {
  int put = 0;
  for (auto each = hidden_.begin(); each != hidden_.end() && put < kPutBackPerFrame;) {
    const PictureReader::Wanted& wanted = each->look.wanted;
    const Vec2 pixels = wanted.picture->pixels;
    const float halved = float(1 << wanted.halvings);
    const bool fits =
        atlas_.HasRoomFor(int(std::ceil(pixels.x / halved)) + 2, int(std::ceil(pixels.y / halved)) + 2, each->next);
    if (atlas_.Has(each->look.key) || !fits) {
      each = hidden_.erase(each);
    } else if (reader_.IsKept(wanted)) {
      atlas_.Add(each->look.key, reader_.ReadFramed(wanted));
      each = hidden_.erase(each);
      ++put;
    } else {
      ++each;
    }
  }
}

void SdlPainter::ForeseeScaled(const Brush& brush, const Picture& picture, Rect place, Color tint, Rect cutout) {
  const SDL_Rect screen = drawer_.screen();
  if (!drawer_.CopiesScaled() || picture.pixels.x * picture.pixels.y < kScaledAheadShare * screen.w * screen.h) return;
  const Vec2 whole{place.Size().x / cutout.Size().x, place.Size().y / cutout.Size().y};
  const Atlas::Entry* entry = atlas_.Peek(LookOf(brush, picture, whole, true).key);
  if (!entry) return;
  Batches* const into = std::exchange(into_, &scaledAhead_);
  AddCutout(brush, *entry, place, tint, cutout);
  into_ = into;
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
  AddCutout(brush,
            white ? *white
                  : atlas_.Add(kWhiteKey, {kWhiteSide, kWhiteSide, std::vector<uint32_t>(kWhiteSide * kWhiteSide, ~0u)},
                               false),
            place, color, kWhole, fillsPlain_);
}

void SdlPainter::AddCutout(const Brush& brush, const Atlas::Entry& entry, Rect place, Color tint, Rect cutout,
                           bool plain) {
  const Rect shown = cutout.Within(entry.kept);
  if (!entry.texture || shown.IsEmpty()) return;
  const Vec2 shares[] = {shown.min, {shown.max.x, shown.min.y}, shown.max, {shown.min.x, shown.max.y}};
  Vec2 corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = place.At(cutout.ShareOf(shares[i]));
  AddQuad(brush, entry, corners, shares, tint, plain);
}

void SdlPainter::AddQuad(const Brush& brush, const Atlas::Entry& entry, const Vec2 (&corners)[4],
                         const Vec2 (&shares)[4], Color tint, bool plain) {
  const float alpha = std::min(brush.alpha, 1.f) * tint.a / 255, weight = atlas_.IsPremultiplied() ? alpha : 1;
  if (!scissorKnown_ || brush.clip != clip_) {
    const Rect clip = toPixels_.Bounds(clip_ = brush.clip);
    const int left = std::lround(clip.min.x), top = std::lround(clip.min.y);
    scissor_ = {left, top, int(std::lround(clip.max.x)) - left, int(std::lround(clip.max.y)) - top};
    scissorKnown_ = true;
  }

  const SDL_Color color{Uint8(tint.r * weight), Uint8(tint.g * weight), Uint8(tint.b * weight), Uint8(255 * alpha)};
  SDL_Vertex around[4];
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 pixel = toPixels_(brush.transform(corners[corner])), share = entry.kept.ShareOf(shares[corner]);
    const Vec2 uv = entry.uv.At({share.x, 1 - share.y});
    around[corner] = {{pixel.x, pixel.y}, color, {std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)}};
  }
  // An upright quad begins at its top left corner on the screen, whichever way its picture faces. Its pixels are the
  // same from any corner, but SDL's software renderer copies one that begins at its bottom left wrongly, or not at
  // all, and one that begins elsewhere it draws pixel by pixel, reading past the edge of a picture that fills the
  // screen.
  const auto upright = [&](int from) {
    const SDL_FPoint a = around[from].position, b = around[(from + 1) % 4].position,
                     c = around[(from + 2) % 4].position, d = around[(from + 3) % 4].position;
    return ((a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y) ||
            (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x)) &&
           a.x < c.x && a.y < c.y;
  };
  int first = 0;
  while (first < 3 && !upright(first)) ++first;
  if (!upright(first)) first = 0;
  SDL_Vertex quad[6];
  int made = 0;
  for (int corner : {0, 1, 2, 0, 2, 3}) quad[made++] = around[(first + corner) % 4];
  // An upright quad that reads only opaque texels, as the middle of a popup's frame does, covers what lies beneath
  // whatever its picture's edges are: it is copied, not blended, which is the same pixels in far less work where each
  // frame is drawn whole.
  const auto readsOnlyOpaque = [&] {
    if (!copiesOpaqueParts_ || !upright(first)) return false;
    const SDL_FPoint from = around[first].tex_coord, to = around[(first + 2) % 4].tex_coord;
    return atlas_.IsOpaque(entry.texture, {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
                                           std::abs(to.y - from.y)});
  };
  const bool solid = alpha == 1 && (entry.opaque || readsOnlyOpaque());
  into_->Add({plain && upright(first) ? nullptr : entry.texture, scissor_, solid, 0, 0, 0}, quad);
}
