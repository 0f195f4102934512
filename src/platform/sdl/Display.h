#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/Geometry.h"
#include "platform/sdl/DrawingCost.h"

class Input;
class Scene;

// Fits the canvas into the middle of a screen; pixels count from the top left.
Transform CanvasToPixels(Vec2 canvasSize, Vec2 screenSize);

// The window that the game is drawn in and that its input comes from.
class Display {
 public:
  enum Kind { kWindow, kOffscreen };

  // Throws std::runtime_error when there is no display.
  Display(Kind kind, Vec2 canvasSize, Vec2 screenSize);
  ~Display();

  // False once the player has closed the window.
  bool ReadInput(Input& input);
  // Sleeps until an event comes, for at most `milliseconds`; true if one came.
  bool WaitForEvent(int milliseconds);
  bool IsMinimised() const;

  // Frames of play between two frames drawn, at the most, while nothing is touched.
  static constexpr int kFramesPerQuietDrawing = 2;

  // What drawing a frame took.
  struct Figures : DrawingCost {
    bool drawn = false;      // Handed to the screen: false when the frame was the one on screen already.
    bool overStill = false;  // Begun with the picture of what has stood still a while.
    bool remade = false;     // A kept picture, that one or one of what lies under a popup, was drawn anew for it.
  };

  // A frame that is the one on screen already is not drawn again, unless the window needs all of it afresh.
  Figures Draw(Scene& scene);
  void Present();         // If the last frame was drawn.
  void DrawWhole();       // The next frame is drawn afresh, whatever was kept.
  bool MustDraw() const;  // The window shows something that is not the game's current frame.
  // The player touched the game lately: what moves is drawn at the full rate.
  bool IsLively() const;
  // As on a renderer without render targets: every frame is drawn whole.
  void KeepNoPictures();
  // As where what the window's back buffer holds after a swap is unknown: each frame that is drawn is drawn whole.
  void ForgetTheScreenBetweenFrames();
  // Pictures read ahead so far, and those still to read ahead.
  std::pair<size_t, size_t> ReadingAhead();
  // Pictures that frames waited for while they were read from their files.
  size_t PicturesReadForFrames();
  // Pictures that frames waited for, read from their files or unpacked from what was read ahead.
  size_t PicturesMadeForFrames();
  // False where the renderer has every frame drawn whole.
  bool KeepsPictures() const;
  // False where the renderer has each kept picture and each frame drawn whole, never only where it changed.
  bool DrawsInParts() const;
  void Finish();  // Waits until what was drawn is done.
  bool SavePicture(const std::filesystem::path& file);

 private:
  struct Window;
  std::unique_ptr<Window> window_;
};

void OpenInBrowser(const std::string& url);
