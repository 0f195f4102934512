#pragma once

#include "platform/sdl/Atlas.h"
#include "platform/ui/Painter.h"

// Draws with an SDL renderer, in batches that break only where the texture or the clip changes.
class SdlPainter : public Painter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer);

  void BeginFrame(const Transform& canvasToPixels);
  int EndFrame();  // The draw calls that it took.

  void Paint(const Brush& brush, const Picture& picture, Rect place, Color tint, Rect cutout) override;
  void PaintSector(const Brush& brush, const Picture& picture, Rect place, Color tint, float share) override;
  void PaintLetter(const Brush& brush, char32_t letter, Vec2 pen, float size, float outline, Color color) override;
  void Fill(const Brush& brush, Rect place, Color color) override;

 private:
  float PixelsPerUnit(const Brush& brush) const;
  const Atlas::Entry& EntryOf(const Brush& brush, const Picture& picture, Vec2 shownSize, bool trim);
  void AddCutout(const Brush& brush, const Atlas::Entry& entry, Rect place, Color tint, Rect cutout);
  void AddQuad(const Brush& brush, const Atlas::Entry& entry, const Vec2 (&corners)[4], const Vec2 (&shares)[4],
               Color tint);
  void Flush();

  SDL_Renderer* renderer_;
  Atlas atlas_;
  Transform toPixels_;
  std::vector<SDL_Vertex> vertices_;
  SDL_Texture* texture_ = nullptr;
  bool solid_ = false;
  Rect clip_;
  int drawCalls_ = 0;
};
