#pragma once

#include <array>
#include <unordered_map>

#include "platform/sdl/Atlas.h"
#include "platform/sdl/PictureReader.h"
#include "platform/ui/Painter.h"

// Draws with an SDL renderer. A frame is gathered in batches that break only where the texture, the clip or the
// blending changes, and handed to the renderer at its end, unless it is the very frame that is on screen already.
//
// Two pictures, read back from the screen so that they hold its very pixels, spare the renderer work. What has stood
// as it is for a while, and lies under nothing that moves, is drawn once into the still picture, which each frame then
// begins with. What lies under a dimming backdrop is drawn once a second, and shown from its picture in between.
class SdlPainter : public Painter {
 public:
  // What a frame took to draw. Covered pixels are counted in screens, opaque and blended apart.
  struct Figures {
    bool drawn = false;      // False when the frame is the one on screen already.
    bool overStill = false;  // Drawn over the still picture.
    bool remade = false;     // The still picture was remade for it.
    int drawCalls = 0;
    double opaque = 0, blended = 0;
  };

  // Frames of play after which the picture under a backdrop is remade.
  static constexpr int64_t kBeneathAge = 60;
  // Frames of play between two frames drawn, at the most, while nothing is touched.
  static constexpr int64_t kFramesPerDrawing = 2;
  // Frames drawn that a piece must stand as it is before it goes into the still picture.
  static constexpr int kStillFrames = 150;
  // Frames drawn that what would go into the still picture must stand as it is before the picture is remade.
  static constexpr int kSteadyFrames = 2;
  // Frames drawn that the part of a piece which lay under something that moves stays out of the still picture.
  static constexpr int kOutFrames = 300;

  explicit SdlPainter(SDL_Renderer* renderer);

  // `frame` counts the frames of play. A `whole` frame is drawn even if it is on screen, and all of it afresh.
  void BeginFrame(const Transform& canvasToPixels, int64_t frame, bool whole);
  // Before the frame is painted: `walk` paints it into a painter that only notes the pictures that are not at hand
  // yet, and these are read all at once.
  void Prepare(const std::function<void(Painter&)>& walk);
  Figures EndFrame();

  void Paint(const Brush& brush, const Picture& picture, Rect place, Color tint, Rect cutout) override;
  void PaintSector(const Brush& brush, const Picture& picture, Rect place, Color tint, float share) override;
  void PaintLetter(const Brush& brush, char32_t letter, Vec2 pen, float size, float outline, Color color) override;
  void Fill(const Brush& brush, Rect place, Color color) override;
  void BeginBeneath() override;
  void BeginBackdrop() override;
  void EndBeneath() override;

 private:
  using Scissor = std::array<int, 4>;  // Left, top, width, height.
  struct Batch {
    SDL_Texture* texture;
    Scissor scissor;
    bool solid;
    uint64_t version;  // Of a kept picture, which keeps its texture as it changes.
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
    Batches From(size_t batch) const;
    bool operator==(const Batches& other) const;
  };
  // A picture of the screen, read back from it.
  struct Kept {
    TexturePointer texture;
    uint64_t version = 0;
    bool Take(SDL_Renderer* renderer, SDL_Rect screen, std::vector<uint32_t>& pixels);
  };

  class Foresight;
  struct Look {
    uint64_t key;
    PictureReader::Wanted wanted;
  };

  float PixelsPerUnit(const Brush& brush) const;
  Look LookOf(const Brush& brush, const Picture& picture, Vec2 shownSize, bool trim) const;
  static Look LookOf(const PictureReader::Wanted& wanted);
  const Atlas::Entry& EntryOf(const Brush& brush, const Picture& picture, Vec2 shownSize, bool trim);
  void AddCutout(const Brush& brush, const Atlas::Entry& entry, Rect place, Color tint, Rect cutout);
  void AddQuad(const Brush& brush, const Atlas::Entry& entry, const Vec2 (&corners)[4], const Vec2 (&shares)[4],
               Color tint);
  void AddWhole(Batches& into, const Kept& kept) const;
  static void Append(Batches& into, const Batches& from);
  Batches& Arrange();
  void DrawSoFar();
  void Draw(Batches& batches);

  SDL_Renderer* renderer_;
  Atlas atlas_;
  PictureReader reader_;
  Transform toPixels_;
  SDL_Rect screen_ = {};
  int64_t frame_ = 0;
  bool whole_ = false;
  Batches front_, beneath_, shown_;
  Batches* into_ = &front_;
  Rect clip_;
  Scissor scissor_ = {};
  bool scissorKnown_ = false;
  Figures figures_;
  std::vector<uint32_t> pixels_;

  Kept barePicture_, dimmedPicture_;              // What lies beneath, without its backdrop and with it.
  int64_t beneathAt_ = 0, beneathWalkedAt_ = -1;  // When the bare picture was taken, and beneath was last walked.
  size_t backdropFrom_ = 0;                       // The first batch of the backdrop, among those beneath.
  Batches keptBackdrop_, lastBackdrop_;
  bool dimmedIsStale_ = false;  // Made from an earlier bare picture.

  struct Piece {
    int age = 0;  // Frames drawn that it has stood as it is.
    // By tiles of the screen: it lay there under something that moves, and stays out of the still picture until then.
    std::vector<int64_t> outUntil;
  };
  Kept stillPicture_;
  Batches still_, moving_, arranged_, keptStill_, candidate_;
  int candidateRuns_ = 0;  // Frames drawn in which the candidate for the still picture stood as it is.
  std::unordered_map<uint64_t, Piece> pieces_, lastPieces_;
  std::vector<Scissor> movingBoxes_;  // Left, top, right, bottom.
  int64_t walks_ = 0;
};
