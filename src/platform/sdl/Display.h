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

  int Draw(Scene& scene);  // The draw calls that it took.
  void Present();
  void Finish();  // Waits until what was drawn is done.
  bool SavePicture(const std::filesystem::path& file);

 private:
  struct Window;
  std::unique_ptr<Window> window_;
};

void OpenInBrowser(const std::string& url);
