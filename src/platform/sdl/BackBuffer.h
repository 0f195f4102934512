#pragma once

#include "platform/sdl/Sdl.h"

// What a window's back buffer holds once a frame is shown, as its GL driver promises: if the driver keeps the frame
// there, or tells how many frames back the buffer's pixels are, the next frame need be drawn only where it differs.
// Asked of the GL context that is current, which is the renderer's.
class BackBuffer {
 public:
  enum Keeping {
    kUnknown,  // What the buffer holds after a swap is undefined.
    kCopied,   // A swap copies the buffer to the window and leaves it as it was.
    kAged,     // The driver tells the age of the buffer's pixels.
  };

  BackBuffer() = default;
  static BackBuffer OfCurrentContext();
  // SDL's software renderer draws into the window's own pixels, which the game holds: showing them copies them to the
  // window and leaves them as they were, until the window changes its size.
  static BackBuffer OfWindowSurface() {
    BackBuffer buffer;
    buffer.keeping_ = kCopied;
    return buffer;
  }

  Keeping keeping() const { return keeping_; }
  // After a swap: the buffer holds the frame drawn that many frames ago; 0 if what it holds is unknown.
  int FramesBehind() const;

  // A visual for new windows whose GL buffers are like those that SDL would choose, but whose swap copies; 0 if there
  // is none, or the driver keeps the buffer or tells its age anyway. Asked of a small hidden window of its own.
  static unsigned long CopyingVisual();

 private:
  static unsigned long CopyingVisualOfCurrentContext();
  struct Calls;
  Keeping keeping_ = kUnknown;
  const Calls* calls_ = nullptr;
};
