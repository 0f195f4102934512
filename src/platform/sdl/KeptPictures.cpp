#include "platform/sdl/KeptPictures.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace {

uint64_t NextVersion() {
  static uint64_t made = 0;
  return ++made;
}

// Tells a quad from another that would draw other pixels; a kept picture's version aside.
uint64_t QuadKey(const Batch& batch, const SDL_Vertex* vertices) {
  const std::string_view bytes(reinterpret_cast<const char*>(vertices), 6 * sizeof(SDL_Vertex));
  return std::hash<std::string_view>{}(bytes) ^ reinterpret_cast<uintptr_t>(batch.texture) * 31 ^
         (uint64_t(batch.scissor[0]) << 48 | uint64_t(batch.scissor[1]) << 32 | uint64_t(batch.scissor[2]) << 16 |
          uint64_t(batch.scissor[3])) *
             7 ^
         batch.solid;
}

}  // namespace

// The kept pictures by their textures, so that a picture made of another can tell where that one changed.
std::unordered_map<const SDL_Texture*, const KeptPicture*>& KeptPictures() {
  static std::unordered_map<const SDL_Texture*, const KeptPicture*> pictures;
  return pictures;
}

KeptPicture::KeptPicture() = default;

KeptPicture::~KeptPicture() { KeptPictures().erase(target_.get()); }

std::vector<uint64_t> KeptPicture::Digest(const Batches& content, SDL_Rect screen) {
  const int across = (screen.w + kTile - 1) / kTile, down = (screen.h + kTile - 1) / kTile;
  std::vector<uint64_t> digest(size_t(across) * down, 1);
  content.ForEachQuad([&](const Batch& batch, const SDL_Vertex* vertices) {
    const Box box = PixelBox(batch, vertices, screen);
    if (box[0] >= box[2] || box[1] >= box[3]) return;
    const auto kept = batch.version ? KeptPictures().find(batch.texture) : KeptPictures().end();
    const KeptPicture* picture = kept != KeptPictures().end() && kept->second->version_ == batch.version &&
                                         kept->second->digest_.size() == digest.size()
                                     ? kept->second
                                     : nullptr;
    const uint64_t key = QuadKey(batch, vertices) ^ (picture ? 0 : batch.version * 0x9e3779b97f4a7c15);
    for (int y = box[1] / kTile; y * kTile < box[3]; ++y) {
      for (int x = box[0] / kTile; x * kTile < box[2]; ++x) {
        const size_t tile = size_t(y) * across + x;
        digest[tile] = (digest[tile] ^ key ^ (picture ? picture->digest_[tile] : 0)) * 0x100000001b3;
      }
    }
  });
  return digest;
}

bool KeptPicture::Make(BatchDrawer& drawer, const Batches& content, uint64_t generation) {
  SDL_Renderer* renderer = drawer.renderer();
  const SDL_Rect screen = drawer.screen();
  int width = 0, height = 0;
  if (target_) SDL_QueryTexture(target_.get(), nullptr, nullptr, &width, &height);
  if (width != screen.w || height != screen.h) {
    made_ = false;
    KeptPictures().erase(target_.get());
    target_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screen.w, screen.h));
    if (!target_) return false;
    KeptPictures()[target_.get()] = this;
    SDL_SetTextureScaleMode(target_.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_NONE);
    width_ = screen.w, height_ = screen.h;
  }
  std::vector<uint64_t> digest = Digest(content, screen);
  const bool onTop = made_ && generation_ == generation && digest_.size() == digest.size() && drawer.Cuts();
  made_ = false;
  if (SDL_SetRenderTarget(renderer, target_.get()) != 0) return false;
  if (onTop) {
    DrawChanged(drawer, content, digest, digest_);
  } else {
    Batches all = content;
    all.drawn = 0;
    drawer.Draw(all);
  }
  if (SDL_SetRenderTarget(renderer, nullptr) != 0) return false;
  if (!onTop || digest != digest_) version_ = NextVersion();
  content_ = content;
  content_.drawn = 0;
  digest_ = std::move(digest);
  generation_ = generation;
  made_ = true;
  return true;
}

// Draws the tiles whose digest changed, in rectangles of them, each from the clear colour up unless a kept picture
// covers the whole, clipped to the rectangle.
void KeptPicture::DrawChanged(BatchDrawer& drawer, const Batches& content, const std::vector<uint64_t>& now,
                              const std::vector<uint64_t>& before) {
  const SDL_Rect screen = drawer.screen();
  const int across = (screen.w + kTile - 1) / kTile, down = (screen.h + kTile - 1) / kTile;
  const auto changed = [&](int x, int y) { return now[size_t(y) * across + x] != before[size_t(y) * across + x]; };
  const bool covered = content.BeginCovered();  // As a frame that begins with the still picture.
  const auto draw = [&](const Box& area) {
    Batches part;
    content.ForEachQuad([&](const Batch& batch, const SDL_Vertex* vertices) {
      const Box box = PixelBox(batch, vertices, screen);
      if (box[0] >= area[2] || area[0] >= box[2] || box[1] >= area[3] || area[1] >= box[3]) return;
      Batch clipped = batch;
      const int l = std::max(batch.scissor[0], area[0]), t = std::max(batch.scissor[1], area[1]);
      const int r = std::min(batch.scissor[0] + batch.scissor[2], area[2]);
      const int b = std::min(batch.scissor[1] + batch.scissor[3], area[3]);
      clipped.scissor = {l, t, r - l, b - t};
      part.Add(clipped, vertices);
    });
    const SDL_Rect place{area[0], area[1], area[2] - area[0], area[3] - area[1]};
    if (!covered) drawer.Clear(place);
    part.drawn = 0;
    drawer.DrawOver(part);
  };
  // Runs of changed tiles in a row grow down while the rows below have the very same run; so the rectangles cover the
  // changed tiles and no others.
  struct Growing {
    int left, right, top;
  };
  std::vector<Growing> growing, still;
  std::vector<std::pair<int, int>> runs;
  for (int y = 0; y <= down; ++y) {
    runs.clear();
    for (int x = 0; y < down && x < across;) {
      if (!changed(x, y)) {
        ++x;
        continue;
      }
      int end = x + 1;
      while (end < across && changed(end, y)) ++end;
      runs.emplace_back(x, end);
      x = end;
    }
    still.clear();
    for (const Growing& rectangle : growing) {
      if (const auto run = std::ranges::find(runs, std::pair{rectangle.left, rectangle.right}); run != runs.end()) {
        still.push_back(rectangle);
        runs.erase(run);
      } else {
        draw({rectangle.left * kTile, rectangle.top * kTile, std::min(rectangle.right * kTile, screen.w),
              std::min(y * kTile, screen.h)});
      }
    }
    for (const auto& [left, right] : runs) still.push_back({left, right, y});
    std::swap(growing, still);
  }
}

bool KeptScreen::Draw(BatchDrawer& drawer, Batches& frame, uint64_t generation, int behind) {
  const SDL_Rect screen = drawer.screen();
  std::vector<uint64_t> digest = KeptPicture::Digest(frame, screen);
  const Drawn* held = behind > 0 && size_t(behind) <= drawn_.size() ? &drawn_[behind - 1] : nullptr;
  if (held && held->generation == generation && held->width == screen.w && held->height == screen.h &&
      frame.drawn == 0) {
    if (digest == held->digest) return false;
    KeptPicture::DrawChanged(drawer, frame, digest, held->digest);
    frame.drawn = frame.batches.size();
  } else {
    drawer.Draw(frame);
  }
  if (drawn_.size() == kRemembered) drawn_.pop_back();
  drawn_.insert(drawn_.begin(), {std::move(digest), generation, screen.w, screen.h});
  return true;
}

void StillPicture::Forget() {
  picture_.Forget();
  candidate_.Clear();
  candidateRuns_ = 0;
}

void StillPicture::MarkMoving(const Box& box, bool changing) {
  for (int y = std::max(box[1], 0) / kTile; y < down_ && y * kTile < box[3]; ++y) {
    for (int x = std::max(box[0], 0) / kTile; x < across_ && x * kTile < box[2]; ++x) {
      Tile& tile = movingTiles_[size_t(y) * across_ + x];
      const Box part{std::max(box[0], x * kTile), std::max(box[1], y * kTile), std::min(box[2], (x + 1) * kTile),
                     std::min(box[3], (y + 1) * kTile)};
      if (std::exchange(tile.walk, walks_) != walks_) {
        tile.moving = part;
        tile.changing = changing;
      } else {
        tile.moving = {std::min(tile.moving[0], part[0]), std::min(tile.moving[1], part[1]),
                       std::max(tile.moving[2], part[2]), std::max(tile.moving[3], part[3])};
        tile.changing |= changing;
      }
    }
  }
}

StillPicture::Under StillPicture::WhatIsUnder(const Box& box, int x, int y) const {
  const Tile& tile = movingTiles_[size_t(y) * across_ + x];
  const bool under = tile.walk == walks_ && box[0] < tile.moving[2] && tile.moving[0] < box[2] &&
                     box[1] < tile.moving[3] && tile.moving[1] < box[3];
  return !under ? kNothing : tile.changing ? kChanging : kNew;
}

// The piece that the quad is, as the walks before found it, or as it stood before it went away a while.
StillPicture::Piece& StillPicture::PieceOf(uint64_t key) {
  Piece& piece = pieces_[key];
  if (piece.age > 0) return piece;
  if (const auto known = lastPieces_.find(key); known != lastPieces_.end()) {
    piece = std::move(known->second);
  } else if (const auto back = away_.find(key); back != away_.end()) {
    piece = std::move(back->second);
    away_.erase(back);
  }
  ++piece.age;
  piece.seen = walks_;
  return piece;
}

// Puts the quad into the picture or among what moves, or each of its parts by tiles of the screen; returns the pixels
// that it puts into the picture.
double StillPicture::Sort(const Batch& batch, const SDL_Vertex* vertices, Piece& piece, SDL_Rect screen) {
  const Box box = PixelBox(batch, vertices, screen);
  const bool seen = box[0] < box[2] && box[1] < box[3];
  const auto moves = [&](const Batch& part, const Box& place) {
    moving_.Add(part, vertices);
    if (place[0] < place[2] && place[1] < place[3]) MarkMoving(place, piece.age <= kSteadyFrames);
    return 0.0;
  };
  const auto stands = [&](const Batch& part, const Box& place) {
    still_.Add(part, vertices);
    return double(place[2] - place[0]) * (place[3] - place[1]);
  };
  if (piece.age < kStillFrames) return moves(batch, box);
  if (!seen) {
    still_.Add(batch, vertices);
    return 0;
  }

  // The tiles of it that lie over something that moves are drawn over the picture, cut out by the clip, which
  // leaves every pixel as it is. They stay so for a while.
  const int first = box[0] / kTile, last = (box[2] + kTile - 1) / kTile;
  const int high = box[1] / kTile, low = (box[3] + kTile - 1) / kTile, across = last - first;
  piece.outUntil.resize(size_t(across) * (low - high));
  const auto isOut = [&](int x, int y) { return piece.outUntil[(y - high) * across + x - first] > walks_; };
  bool anyOut = false, allOut = true;
  for (int y = high; y < low; ++y) {
    for (int x = first; x < last; ++x) {
      // Over what has only just come and stands, it waits for that to go into the picture too.
      if (const Under under = WhatIsUnder(box, x, y); under != kNothing) {
        int64_t& until = piece.outUntil[(y - high) * across + x - first];
        until = std::max(until, walks_ + (under == kChanging ? kOutFrames : 1));
      }
      anyOut |= isOut(x, y), allOut &= isOut(x, y);
    }
  }
  if (!anyOut) return stands(batch, box);
  // A small piece is not worth cutting, and where the renderer cannot cut exactly none is.
  if (allOut || !cuts_ || (box[2] - box[0]) * (box[3] - box[1]) <= 2 * kTile * kTile) return moves(batch, box);

  // Rows of tiles that are out alike go as one.
  const auto alike = [&](int y, int other) {
    for (int x = first; x < last; ++x) {
      if (isOut(x, y) != isOut(x, other)) return false;
    }
    return true;
  };
  double still = 0;
  for (int y = high; y < low;) {
    int below = y + 1;
    while (below < low && alike(y, below)) ++below;
    const int from = std::max(y * kTile, box[1]), to = std::min(below * kTile, box[3]);
    for (int x = first; x < last;) {
      const bool tileOut = isOut(x, y);
      int end = x + 1;
      while (end < last && isOut(end, y) == tileOut) ++end;
      Batch part = batch;
      const Box place{std::max(x * kTile, box[0]), from, std::min(end * kTile, box[2]), to};
      part.scissor = {place[0], place[1], place[2] - place[0], place[3] - place[1]};
      still += tileOut ? moves(part, place) : stands(part, place);
      x = end;
    }
    y = below;
  }
  return still;
}

// Pieces that stood still and were not drawn this time are remembered a while, as under a popup's backdrop.
void StillPicture::RememberWhatWentAway() {
  for (auto& [key, piece] : lastPieces_) {
    if (piece.age >= kStillFrames && piece.seen == walks_ - 1 && !pieces_.contains(key)) away_[key] = std::move(piece);
  }
  if (walks_ % kStillFrames == 0)
    std::erase_if(away_, [this](const auto& away) { return away.second.seen < walks_ - kAwayFrames; });
}

// The picture, made again if what goes into it changed and has stood so a few frames, and what moves over it.
StillPicture::Arranged StillPicture::OverThePicture(Batches& frame, BatchDrawer& drawer, uint64_t generation) {
  const SDL_Rect screen = drawer.screen();
  Arranged arranged{&arranged_};
  if (!picture_.Shows(still_, generation, screen)) {
    // Things that move about it change what could go into it: it is remade once that has stood a few frames. A kept
    // picture in it that was made again, which happens about once a second under a popup, is taken in at once.
    if (!(still_ == candidate_)) {
      candidate_ = still_;
      candidateRuns_ = picture_.ShowsAlike(still_, generation, screen) ? kSteadyFrames : 0;
    }
    if (++candidateRuns_ < kSteadyFrames || !picture_.Make(drawer, still_, generation)) return {&frame};
    arranged.remade = true;
  }
  arranged.overStill = true;
  arranged_.Clear();
  picture_.AddTo(arranged_, drawer);
  arranged_.Append(moving_);
  return arranged;
}

StillPicture::Arranged StillPicture::Arrange(Batches& frame, BatchDrawer& drawer, uint64_t generation) {
  constexpr double kWorthKeeping = 0.5;  // Screens covered.
  const SDL_Rect screen = drawer.screen();
  ++walks_;
  cuts_ = drawer.Cuts();
  across_ = (screen.w + kTile - 1) / kTile, down_ = (screen.h + kTile - 1) / kTile;
  movingTiles_.resize(size_t(across_) * down_);
  std::swap(pieces_, lastPieces_);
  pieces_.clear();
  still_.Clear();
  moving_.Clear();
  double stillCover = 0;
  frame.ForEachQuad([&](const Batch& batch, const SDL_Vertex* vertices) {
    stillCover += Sort(batch, vertices, PieceOf(QuadKey(batch, vertices)), screen);
  });
  RememberWhatWentAway();
  if (stillCover < kWorthKeeping * screen.w * screen.h) {
    picture_.Forget();
    return {&frame};
  }
  return OverThePicture(frame, drawer, generation);
}

void PicturesBeneath::Forget() {
  bare_.picture.Forget();
  dimmed_.picture.Forget();
}

bool PicturesBeneath::Keep(Kept& kept, const Batches& content, const Batches& backdrop, uint64_t screens,
                           const Moment& now, bool stood, BatchDrawer& drawer, bool& remade) {
  const bool touched = now.sinceTouch < kAnswerFrames;
  const bool lagging = kept.picture.IsMade(now.generation, drawer.screen()) && kept.screens == screens && !touched &&
                       now.overStood && kept.at <= now.frame && now.frame - kept.at < kMostLag &&
                       kept.backdrop == backdrop;
  if (kept.picture.Shows(content, now.generation, drawer.screen()) || lagging) return true;
  // While the player's change is still under way, it is drawn as it goes.
  if ((touched && !stood) || !kept.picture.Make(drawer, content, now.generation)) return false;
  kept.screens = screens;
  kept.at = now.frame;
  kept.backdrop = backdrop;
  remade = true;
  return true;
}

// A change that the player made shows at once; what moves by itself may lag a little, so that the picture is remade
// about once a second while the popup stands, and only where what shows beneath changed.
bool PicturesBeneath::Show(const Batches& bare, const Batches& backdrop, uint64_t screens, const Moment& now,
                           const Batches& whole, Batches& front, BatchDrawer& drawer) {
  const bool bareStood = bare == lastBare_, backdropStood = backdrop == lastBackdrop_;
  lastBare_ = bare;
  lastBackdrop_ = backdrop;
  const auto asItIs = [&] {
    front.Append(whole);
    return false;
  };
  if (now.whole) return asItIs();

  bool remade = false;
  if (backdropStood) {
    Batches dimmed = bare;
    dimmed.split = true;
    dimmed.Append(backdrop);
    if (!Keep(dimmed_, dimmed, backdrop, screens, now, bareStood, drawer, remade)) return asItIs();
    dimmed_.picture.AddTo(front, drawer);
    return remade;
  }
  if (!Keep(bare_, bare, {}, screens, now, bareStood, drawer, remade)) return asItIs();
  bare_.picture.AddTo(front, drawer);
  front.Append(backdrop);
  return remade;
}
