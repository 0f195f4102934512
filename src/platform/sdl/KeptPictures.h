#pragma once

#include <unordered_map>

#include "platform/sdl/Batches.h"

// A picture of the screen's size, drawn into a texture on the GPU's side, that a frame may begin with in place of what
// went into it. It remembers what that was, and the atlas's generation then, so that it is taken only for the same.
// Made again, it is drawn anew only in the tiles of the screen where what goes into it changed: a tile's pixels follow
// from the quads that touch it, in their order, and from what the kept pictures among them show there.
class KeptPicture {
 public:
  static constexpr int kTile = 64;  // Pixels.

  KeptPicture();
  KeptPicture(const KeptPicture&) = delete;
  KeptPicture& operator=(const KeptPicture&) = delete;
  ~KeptPicture();

  // Draws `content` into it, as if from a cleared picture: only where it changed if the drawer cuts exactly, otherwise
  // whole. False if the renderer has no render targets, or lost them.
  bool Make(BatchDrawer& drawer, const Batches& content, uint64_t generation);
  void Forget() { made_ = false; }

  // Made in the atlas's `generation`, for a screen of the size of `screen`.
  bool IsMade(uint64_t generation, SDL_Rect screen) const {
    return made_ && generation_ == generation && width_ == screen.w && height_ == screen.h;
  }
  bool Shows(const Batches& content, uint64_t generation, SDL_Rect screen) const {
    return IsMade(generation, screen) && content_ == content;
  }
  // The same, but for the versions of the kept pictures in it.
  bool ShowsAlike(const Batches& content, uint64_t generation, SDL_Rect screen) const {
    return IsMade(generation, screen) && content_.IsAlike(content);
  }
  // Drawn whole, pixel for pixel; `Batch::version` tells one making of it from another.
  void AddTo(Batches& into, const BatchDrawer& drawer) const { drawer.AddWhole(into, target_.get(), version_); }

  // By tiles of the screen, a digest of what was drawn there.
  static std::vector<uint64_t> Digest(const Batches& content, SDL_Rect screen);
  // Draws `content` into the renderer's target, which holds what was drawn for the digest `before`, in the tiles where
  // `now` differs from it.
  static void DrawChanged(BatchDrawer& drawer, const Batches& content, const std::vector<uint64_t>& now,
                          const std::vector<uint64_t>& before);

 private:
  TexturePointer target_;
  Batches content_;
  std::vector<uint64_t> digest_;
  uint64_t version_ = 0, generation_ = 0;
  int width_ = 0, height_ = 0;  // Of its texture.
  bool made_ = false;
};

// The screen, where its back buffer keeps what was drawn into it from one frame to the next: a frame is drawn there
// only in the tiles where it differs from the one that the buffer holds.
class KeptScreen {
 public:
  // Frames drawn whose tiles are remembered: a buffer may hold one up to this far back.
  static constexpr int kRemembered = 3;
  // Of a frame that is taken for none after it.
  static constexpr uint64_t kNoGeneration = ~uint64_t{0};

  // Draws `frame` onto the screen, whose back buffer holds the frame drawn `behind` frames ago, or nothing known if 0.
  // False if that is this very frame, and nothing was drawn.
  bool Draw(BatchDrawer& drawer, Batches& frame, uint64_t generation, int behind);
  void Forget() { drawn_.clear(); }

 private:
  struct Drawn {
    std::vector<uint64_t> digest;
    uint64_t generation;
    int width, height;
  };
  std::vector<Drawn> drawn_;  // The last first.
};

// What has stood as it is a while, and lies over nothing that moves, drawn once into a picture that each frame then
// begins with: only what moves is drawn over it. Drawing a piece of it first changes no pixel, since nothing drawn
// before it moves; a piece that lay over something that moves stays out for a while, by tiles of the screen, so that
// the picture need not be remade each time.
class StillPicture {
 public:
  struct Arranged {
    Batches* batches;  // What draws the frame: the frame as it was gathered, or the picture and what moves.
    bool overStill = false, remade = false;
  };

  // Frames drawn that a piece must stand as it is before it goes into the picture.
  static constexpr int kStillFrames = 150;
  // Frames drawn that what would go into the picture must stand as it is before the picture is remade.
  static constexpr int kSteadyFrames = 2;
  // Frames drawn that the part of a piece which lay over something that moves stays out of the picture.
  static constexpr int kOutFrames = 300;
  // Frames drawn that a piece which stood still is remembered while it is not drawn, as under a popup's backdrop: when
  // it comes back as it was, it goes into the picture again at once.
  static constexpr int kAwayFrames = 1800;
  static constexpr int kTile = KeptPicture::kTile;

  // The work grows with the quads of the frame and the tiles that each covers.
  Arranged Arrange(Batches& frame, BatchDrawer& drawer, uint64_t generation);
  void Forget();

 private:
  struct Piece {
    int age = 0;       // Frames drawn that it has stood as it is.
    int64_t seen = 0;  // The walk that last found it.
    // By tiles of the screen: it lay there over something that moves, and stays out of the picture until then.
    std::vector<int64_t> outUntil;
  };
  // What moves, by tiles of the screen: the box round all of it that lies in a tile, and the walk that found it.
  // It is changing if some of it changed in the last few frames drawn; otherwise it has only come lately.
  struct Tile {
    int64_t walk = -1;
    Box moving;
    bool changing = false;
  };
  enum Under { kNothing, kNew, kChanging };
  Piece& PieceOf(uint64_t key);
  double Sort(const Batch& batch, const SDL_Vertex* vertices, Piece& piece, SDL_Rect screen);
  void RememberWhatWentAway();
  Arranged OverThePicture(Batches& frame, BatchDrawer& drawer, uint64_t generation);
  void MarkMoving(const Box& box, bool changing);
  // What lies under the part of `box` in the tile, of what moves.
  Under WhatIsUnder(const Box& box, int x, int y) const;

  KeptPicture picture_;
  Batches still_, moving_, arranged_, candidate_;
  int candidateRuns_ = 0;  // Frames drawn in which the candidate for the picture stood as it is.
  std::unordered_map<uint64_t, Piece> pieces_, lastPieces_, away_;
  std::vector<Tile> movingTiles_;
  int across_ = 0, down_ = 0;
  int64_t walks_ = 0;
  bool cuts_ = true;  // A piece may be cut by tiles: the renderer draws a part cut by a clip as it draws it whole.
};

// What lies under a popup's dimming backdrop, kept in two pictures: bare while the backdrop fades in or out over it,
// and with the backdrop over it once that stands. A frame takes them when they show just what lies beneath. Once the
// player has not touched the game for a moment, and while the same screens lie beneath, it takes them also when what
// moves there by itself has moved on, for a second at most.
class PicturesBeneath {
 public:
  struct Moment {
    int64_t frame;        // Of play.
    bool whole;           // The frame is drawn all afresh.
    int64_t sinceTouch;   // Frames of play since the player last touched the game.
    uint64_t generation;  // The atlas's.
    // What lies over it shows what it showed in the frame before, if not where. A popup's controls follow what lies
    // beneath, such as the wallets in the bar above it: what moves there may lag only while they show the same, so
    // that no frame shows them in a newer state than what they follow.
    bool overStood;
  };
  // Frames of play that a picture may lag behind what moves by itself beneath.
  static constexpr int64_t kMostLag = 60;
  // Frames of play after a touch in which what lies beneath shows just as it is, so that what the touch changed
  // there, and what that set going, shows at once.
  static constexpr int64_t kAnswerFrames = 30;

  // Adds to `front` how the frame shows what lies beneath, `bare` under its `backdrop`, which shows the screens that
  // `screens` names; true if a picture was remade for it. Where no picture shows it, the frame takes `whole`, all
  // that lies beneath as it was painted, so that the still picture may hold what stood there before.
  bool Show(const Batches& bare, const Batches& backdrop, uint64_t screens, const Moment& now, const Batches& whole,
            Batches& front, BatchDrawer& drawer);
  void Forget();

 private:
  struct Kept {
    KeptPicture picture;
    uint64_t screens = 0;  // That it shows.
    int64_t at = 0;        // The frame of play it was made in.
    Batches backdrop;      // That lay over it when it was made; none for the bare one.
  };
  // Takes the picture for `content`, over which `backdrop` lies, unless the player's change is still under way there;
  // true if it does.
  bool Keep(Kept& kept, const Batches& content, const Batches& backdrop, uint64_t screens, const Moment& now,
            bool stood, BatchDrawer& drawer, bool& remade);

  Kept bare_, dimmed_;
  Batches lastBare_, lastBackdrop_;  // As the last frame that had a backdrop showed them.
};
