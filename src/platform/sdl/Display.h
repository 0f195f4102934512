#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/Geometry.h"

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
  bool IsMinimised() const;

  // What drawing a frame took, counting covered pixels in screens.
  struct Figures {
    bool drawn = false;      // False when the frame was the one on screen already, and nothing was drawn.
    bool overStill = false;  // Drawn over a picture of what has stood still a while.
    bool remade = false;     // That picture was remade for it.
    int drawCalls = 0;
    double opaque = 0, blended = 0;
  };

  // A frame that is the one on screen already is not drawn again, unless the window needs all of it afresh.
  Figures Draw(Scene& scene);
  void Present();         // If the last frame was drawn.
  void DrawWhole();       // The next frame is drawn afresh, whatever was kept.
  bool MustDraw() const;  // The window shows something that is not the game's current frame.
  // The player touched the game lately: what moves is drawn at the full rate.
  bool IsLively() const;
  void Finish();  // Waits until what was drawn is done.
  bool SavePicture(const std::filesystem::path& file);

 private:
  struct Window;
  std::unique_ptr<Window> window_;
};

void OpenInBrowser(const std::string& url);
