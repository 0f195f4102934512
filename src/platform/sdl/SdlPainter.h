#pragma once

#include "platform/sdl/Atlas.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/KeptPictures.h"
#include "platform/sdl/PictureReader.h"
#include "platform/ui/Painter.h"

// Draws with an SDL renderer. A frame is gathered in batches and handed to the renderer at its end, unless it is the
// very frame that is on screen already.
//
// Two kinds of kept picture, drawn into textures on the GPU's side, spare the renderer work: the still picture, of
// what has stood as it is a while, and the pictures of what lies under a popup's dimming backdrop. Each frame that
// can begins with them. Where the screen's back buffer keeps the frame before, a frame is drawn only where it
// differs from that. Without render targets every frame is drawn whole.
class SdlPainter : public Painter {
 public:
  using Figures = Display::Figures;

  // Unless the screen keeps what is drawn into it from one frame to the next (`screenKeeps`), every frame is drawn
  // there whole.
  explicit SdlPainter(SDL_Renderer* renderer, bool screenKeeps = true);

  // `frame` counts the frames of play. A `whole` frame is drawn even if it is on screen, and all of it afresh.
  // `sinceTouch` counts the frames of play since the player last touched the game. The screen's back buffer holds the
  // frame drawn `behind` frames ago, or nothing known if 0.
  void BeginFrame(const Transform& canvasToPixels, int64_t frame, bool whole, int64_t sinceTouch, int behind = 0);
  // Before the frame is painted: `walk` paints it into a painter that only notes the pictures that are not at hand
  // yet, and these are read all at once. A frame with none to read hands what `foresee` paints, the screens that may
  // be shown next, to be read ahead.
  void Prepare(const std::function<void(Painter&)>& walk, const std::function<void(Painter&)>& foresee = {});
  Figures EndFrame();
  // The kept pictures are lost, as when the renderer resets its targets: none is taken again.
  void Forget();
  // As on a renderer without render targets: every frame is drawn whole.
  void KeepNoPictures();
  // Frames may begin with kept pictures, or be drawn only where they changed; false where each is drawn whole.
  bool KeepsPictures() const { return keepsPictures_; }
  // A kept picture made again, or a frame over the one the screen holds, may be drawn only where it changed; false
  // where the renderer cannot cut a quad exactly, and each is drawn whole.
  bool DrawsInParts() const { return drawer_.Cuts(); }
  PictureReader& reader() { return reader_; }

  void Paint(const Brush& brush, const Picture& picture, Rect place, Color tint, Rect cutout) override;
  void PaintSector(const Brush& brush, const Picture& picture, Rect place, Color tint, float share) override;
  void PaintLetter(const Brush& brush, char32_t letter, Vec2 pen, float size, float outline, Color color) override;
  void Fill(const Brush& brush, Rect place, Color color) override;
  void BeginBeneath(uint64_t screens) override;
  void BeginBackdrop() override;
  void EndBeneath() override;
  bool BeginLayer() override;
  void EndLayer(float alpha) override;

 private:
  // A picture of the screen's size that a layer is drawn into. It is drawn again only when what it holds changes,
  // and then takes a new version, one that no layer had before, so that the frame that paints it is not taken for
  // the one on screen.
  struct Layer {
    TexturePointer texture;
    uint64_t version = 0;
    int64_t painted = 0;     // The last frame of play that painted it.
    Batches gathered, held;  // This frame's, and what the texture holds.
  };
  // Frames of play, two seconds, that a layer keeps its picture unpainted.
  static constexpr int64_t kFramesLayerKeptUnpainted = 120;

  // How a frame is drawn.
  enum class Plan {
    kWhole,        // All afresh, as it was painted: the window or the atlas wants it so, or no pictures are kept.
    kOverBeneath,  // What lies under a popup from its kept pictures, and then, as any other, from the still picture.
    kFromStill,    // From the still picture where that shows what stood still, and what moves over it.
  };
  // Decided once what lies beneath is painted, and again at the frame's end.
  Plan PlanOfFrame() const;

  class Foresight;
  struct Look {
    uint64_t key;
    PictureReader::Wanted wanted;
  };
  // Of what the screen on top hides, one that the atlas lacks; `next` if it shows the moment that screen closes.
  struct Hidden {
    Look look;
    bool next;
  };
  // Pictures put back into the atlas in a frame, at most.
  static constexpr int kPutBackPerFrame = 4;
  // Shown over at least this share of the screen, a picture drawn scaled is scaled ahead where the drawer copies it so.
  static constexpr double kScaledAheadShare = 0.25;

  float PixelsPerUnit(const Brush& brush) const;
  Look LookOf(const Brush& brush, const Picture& picture, Vec2 shownSize, bool trim) const;
  static Look LookOf(const PictureReader::Wanted& wanted);
  const Atlas::Entry& EntryOf(const Brush& brush, const Picture& picture, Vec2 shownSize, bool trim);
  // A `plain` quad of one colour is drawn without a picture where it lies upright and the painter fills so.
  void AddCutout(const Brush& brush, const Atlas::Entry& entry, Rect place, Color tint, Rect cutout,
                 bool plain = false);
  void AddQuad(const Brush& brush, const Atlas::Entry& entry, const Vec2 (&corners)[4], const Vec2 (&shares)[4],
               Color tint, bool plain = false);
  void DrawSoFar();
  void PutBackWhatIsHidden();
  // Of a picture that a screen which may open next shows, where the atlas holds it and it is large: its quads, so that
  // their scaled copies can be made ahead.
  void ForeseeScaled(const Brush& brush, const Picture& picture, Rect place, Color tint, Rect cutout);
  // Puts what lies beneath into the frame under what was painted over it, in the form that the frame draws it in.
  void ShowBeneath();
  SDL_Rect PlaceOf(const Batches& batches) const;
  void DrawLayer(Layer& layer, const SDL_Rect* place);

  SDL_Renderer* renderer_;
  BatchDrawer drawer_;
  Atlas atlas_;
  PictureReader reader_;
  Transform toPixels_;
  int64_t frame_ = 0;
  int64_t sinceTouch_ = 0;
  int behind_ = 0;
  bool whole_ = false;         // This frame is drawn all afresh.
  bool keepsPictures_ = true;  // Frames may begin with kept pictures.
  bool screenKeeps_;           // The screen holds what was drawn into it before, and is drawn only where it changed.
  bool screenHolds_;           // The screen holds what was drawn into it before.
  bool fillsPlain_ = false;    // An upright fill is drawn as a rectangle of its colour, not from the white picture.
  // The opaque part of a picture that is not opaque whole is copied, not blended. With the GL drivers, whose frames are
  // mostly drawn from kept pictures, that earned nothing that could be measured.
  bool copiesOpaqueParts_ = false;

  bool acrossEmptying_ = false;  // The atlas was emptied while the frame was drawn.
  uint64_t scaledCopiesOf_ = 0;  // The atlas's generation whose pictures the drawer's scaled copies show.
  Batches front_, beneath_, shown_;
  uint64_t shownIn_ = KeptScreen::kNoGeneration;  // The atlas's generation that `shown_` was drawn in.
  Batches aboveBefore_;                           // What lay over what lies beneath in the last frame that had it.
  Batches scaledAhead_;                           // The quads that a look ahead found for ForeseeScaled.
  Batches* into_ = &front_;
  size_t backdropFrom_ = 0;  // The first batch of the backdrop, among those beneath.
  uint64_t screensBeneath_ = 0;
  // What lies beneath goes into the frame at its end, before this batch of it, once what covers it is known.
  std::optional<size_t> beneathAt_;
  Rect clip_;
  Batch::Scissor scissor_ = {};
  bool scissorKnown_ = false;
  Figures figures_;
  std::vector<Hidden> hidden_;  // As the last look ahead found them, the first to show first.

  StillPicture still_;
  PicturesBeneath picturesBeneath_;
  KeptScreen screen_;

  std::vector<Layer> layers_;   // The frame's, in the order in which they are painted.
  size_t layersPainted_ = 0;    // In this frame.
  uint64_t layerVersions_ = 0;  // Given so far.
  Batches* outside_ = nullptr;  // Where the layer being gathered goes; none while no layer is.
  bool layersFailed_ = false;   // The renderer cannot draw into a picture.
};
