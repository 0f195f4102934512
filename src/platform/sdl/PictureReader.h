#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/sdl/Atlas.h"
#include "platform/ui/Pictures.h"

// Reads pictures' pixels from their files and frames them for the atlas. What a frame is about to show for the first
// time is read on several threads at once, so that it waits for the slowest picture and not for all of them in turn.
// The largest pictures, each of which takes longer to read than a frame lasts, are read ahead on a thread of their
// own from the start, as they are drawn most often: whole, in colour.
class PictureReader {
 public:
  struct Wanted {
    const Picture* picture;
    int halvings;  // Each halves the picture's width and height.
    bool grey, trim;
  };

  // Pictures of at least this many pixels are read ahead.
  static constexpr float kSlowPixels = 2'500'000;

  PictureReader(const Pictures& pictures, bool premultiplied);
  ~PictureReader();

  Bitmap Read(const Wanted& wanted) const;
  // Hands each to `take` on this thread as soon as it is read, so that few are held at once.
  void ReadAll(const std::vector<Wanted>& wanted, const std::function<void(size_t index, Atlas::Framed)>& take);
  // One that has been read ahead and not taken yet, if `wanted` is that one, or any with none wanted.
  std::optional<std::pair<const Picture*, Atlas::Framed>> TakeReadAhead(const Wanted* wanted = nullptr);

 private:
  bool premultiplied_;
  std::mutex mutex_;
  std::map<const Picture*, Atlas::Framed> readAhead_;
  std::atomic<bool> stopping_ = false;
  std::thread ahead_;
};
