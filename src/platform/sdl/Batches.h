#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/sdl/DrawingCost.h"
#include "platform/sdl/Sdl.h"

// Two kinds of rectangle of pixels, kept apart: a clip as the renderer takes it, and the bounds of what is drawn.
struct Scissor : std::array<int, 4> {};  // Left, top, width, height.
struct Box : std::array<int, 4> {};      // Left, top, right, bottom.

// A frame's quads, gathered in batches that break only where the texture, the clip or the blending changes.
struct Batch {
  using Scissor = ::Scissor;

  SDL_Texture* texture;  // None for a rectangle of its vertices' colour.
  Scissor scissor;
  bool solid;
  uint64_t version;  // Of a kept picture, which keeps its texture as it changes; 0 for the atlas's.
  int first, count;  // Vertices.
  bool operator==(const Batch&) const = default;
};

struct Batches {
  std::vector<SDL_Vertex> vertices;
  std::vector<Batch> batches;
  size_t drawn = 0;    // Batches handed to the renderer already.
  bool split = false;  // The next quad starts a batch.

  void Clear();
  void Add(const Batch& like, const SDL_Vertex* quad);  // Six vertices.
  void Append(const Batches& from);
  Batches From(size_t batch) const;
  Batches Before(size_t batch) const;
  bool operator==(const Batches& other) const;
  bool IsAlike(const Batches& other) const;  // Equal but for the versions of kept pictures.
  // Its first batches are those of `other`, quad for quad.
  bool BeginsWith(const Batches& other) const;
  // The same pictures and letters in the same colours, in the same order, wherever they lie and however see-through:
  // what moves or fades alone differs.
  bool ShowsTheSame(const Batches& other) const;
  // They begin with an opaque kept picture of the screen's size, which covers all that was there before.
  bool BeginCovered() const { return !batches.empty() && batches[0].version != 0 && batches[0].solid; }

  // Calls `each` with every quad, its batch and its six vertices, in order.
  template <class Each>
  void ForEachQuad(Each&& each) const {
    for (const Batch& batch : batches) {
      for (int quad = 0; quad < batch.count; quad += 6) each(batch, &vertices[batch.first + quad]);
    }
  }
};

// The pixels whose middles a quad may cover, on a screen: left, top, right, bottom.
Box PixelBox(const Batch& batch, const SDL_Vertex* vertices, SDL_Rect screen);

// A quad cut by a clip shows the pixels of the same part of it drawn whole. SDL's software renderer copies an upright
// quad as a rectangle, scaled from the texels that it spans; a part cut out is scaled afresh, to pixels a little off.
bool CutsExactly(SDL_Renderer* renderer);
// It is SDL's software renderer.
bool DrawsInSoftware(SDL_Renderer* renderer);

// Hands batches to an SDL renderer, onto the screen or into the picture that is its target at the time.
class BatchDrawer {
 public:
  // Every texel of the texture that a quad reads from the part `uv` of it is opaque.
  using IsOpaque = std::function<bool(const SDL_Texture* texture, const SDL_FRect& uv)>;

  explicit BatchDrawer(SDL_Renderer* renderer, IsOpaque isOpaque = {});

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Rect screen() const { return screen_; }
  DrawingCost& cost() { return cost_; }

  void BeginFrame();  // Takes the screen's size, and counts afresh.
  // From where the last drawing of these left off; from the start on a cleared target, unless they begin with a
  // picture that covers it.
  void Draw(Batches& batches);
  void DrawOver(Batches& batches);  // Clearing nothing.
  // To the colour of a cleared screen, or to another.
  void Clear(SDL_Rect place, SDL_Color colour = {0x2e, 0x14, 0x33, 255});
  // A picture of the screen's size, to be drawn pixel for pixel.
  void AddWhole(Batches& into, SDL_Texture* texture, uint64_t version) const;
  // What of the batches not drawn yet shows in the end: a quad that an opaque one drawn after it covers is left out,
  // and a large one that is covered in part is cut down to what lies round the cover. Every pixel stays as it would
  // be. What `over` covers counts as drawn after all of them. None if nothing is covered.
  std::optional<Batches> Visible(const Batches& batches, const Batches& over = {}) const;
  // Where a quad cut by a clip shows other pixels than the same part of it whole: those hidden in part stay whole, but
  // for plain rectangles of one colour.
  void CutNothing() { cuts_ = false; }
  bool Cuts() const { return cuts_; }
  // Where the renderer's own clipping of a large upright quad may read beyond its picture, and its triangles too (SDL's
  // software renderer): each upright quad is laid down from its top left and cut to the clip here, with its texture
  // coordinates, and a turned one is drawn here from the texels of a texture that can be read, else as a turned copy
  // of its part of the texture.
  void ClipUprightQuads() { clipsUpright_ = true; }
  // With upright quads laid down so: an upright quad that is drawn scaled from a filtered texture is scaled once into a
  // picture of its size on the screen, which later frames copy pixel for pixel. SDL's software renderer scales such a
  // quad into a picture of that size and copies that over, every time: the pixels are the same.
  void CopyScaledOnce() { copiesScaled_ = true; }
  bool CopiesScaled() const { return copiesScaled_; }
  // Makes the scaled copy of the first upright quad of these that covers at least `pixels` of the screen and has
  // none yet, as a frame that draws it would, and keeps those made before; true if it made one. Made while the game
  // stands still, so that the frame that first shows a large picture scaled, such as the Map's land, only copies it.
  bool MakeScaledCopy(const Batches& batches, double pixels);
  // The textures that the scaled copies were made from have changed.
  void ForgetScaledCopies();
  // Draws every quad it is given, hidden or not. With render targets, leaving out what is hidden as a frame is drawn
  // saves no time that could be measured: most frames are drawn from kept pictures, or only where they changed.
  void LeaveNothingOut(bool nothing = true) { leavesOut_ = !nothing; }
  // Draws each batch in its turn, apart from the others of its texture.
  void GroupNothing() { groups_ = false; }

 private:
  // Those from `from` on, where each batch is drawn with an earlier one of the same texture, clip and blending, if
  // nothing drawn between them touches its pixels: they come out the same, and the renderer changes what it draws
  // from far less often. A software GL driver keeps a copy of all its state for each change until the frame is done.
  const Batches& Grouped(const Batches& batches, size_t from);
  void DrawEach(const Batches& batches, size_t from);

  SDL_Renderer* renderer_;
  IsOpaque isOpaque_;
  SDL_Rect screen_ = {};
  DrawingCost cost_;
  // A part of a texture scaled to a size, in a format.
  struct Scaled {
    const SDL_Texture* texture;
    Scissor source;  // Left, top, width and height in texels.
    int width, height;
    Uint32 format;
    bool operator==(const Scaled&) const = default;
  };
  struct ScaledHash {
    size_t operator()(const Scaled& scaled) const;
  };
  struct ScaledCopy {
    TexturePointer picture;  // None while it has been drawn only once.
    int64_t used;            // The frame that last drew it.
  };
  // Draws the quad from its scaled copy, made now if it was drawn in a frame before; false if it is not drawn so.
  bool DrawScaledCopy(const SDL_Vertex* quad, SDL_Texture* texture, bool solid, const SDL_Rect& clip);
  // The part of the texture that an upright quad laid down from its top left reads, and the pixels it covers, as SDL's
  // software renderer takes them; none if it is not drawn scaled.
  std::optional<std::pair<SDL_Rect, SDL_Rect>> ScaledPlace(const SDL_Vertex* quad, SDL_Texture* texture,
                                                           Uint32& format) const;
  // Made at once where `now`, else the second time it is asked for.
  SDL_Texture* ScaledCopyOf(SDL_Texture* texture, const SDL_Rect& source, int width, int height, Uint32 format,
                            const SDL_Rect& clip, bool now = false);
  // Draws a turned quad from the texels of its texture, within `clip`, where the renderer lets them be read; false if
  // it is not drawn so. SDL's software renderer scales the picture, turns the copy, filtering it again, and blends
  // that: three passes, over more pixels, that take several times as long.
  bool DrawTurned(const SDL_Vertex* quad, SDL_Texture* texture, const SDL_Rect& clip);

  bool cuts_ = true, leavesOut_ = true, clipsUpright_ = false, copiesScaled_ = false, groups_ = true;
  // With upright quads laid down here, the pixels of the window, where SDL's software renderer draws: a rectangle of
  // one colour is blended into them here. None where the renderer draws elsewhere.
  SDL_Surface* windowPixels_ = nullptr;
  // The rows that a turned quad is drawn in at a time, through a picture of their size.
  static constexpr int kTurnedBand = 64;
  TexturePointer turned_;
  int turnedWidth_ = 0, turnedHeight_ = 0;
  std::vector<SDL_Vertex> clipped_;
  std::unordered_map<Scaled, ScaledCopy, ScaledHash> scaledCopies_;
  size_t scaledBytes_ = 0;
  int64_t frames_ = 0;
  // Where the GL driver draws on the processor, it keeps a copy of all its state, about 36 kB, for each batch that
  // changes the texture, the clip or the blending, until what was drawn is done: after so many batches the drawer
  // waits for that, so that the copies do not mount up to tens of megabytes in the largest frames.
  static constexpr int kBatchesBetweenWaits = 96;
  void (*finish_)() = nullptr;  // None where the driver draws on a GPU.
  int batchesSinceWait_ = 0;
  Batches grouped_;
};
