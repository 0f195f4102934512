#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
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
//
// While the game stands still, that thread also reads what the screens that may open next will show, and keeps it
// packed in a form that unpacks many times faster than it is read, until a frame takes it. It reads a picture a few
// rows at a time, so that reading one takes little more memory than its packed form, and finds there what framing it
// for the atlas needs, so that a frame that takes it only unpacks it.
class PictureReader {
 public:
  struct Wanted {
    const Picture* picture;
    int halvings;  // Each halves the picture's width and height.
    bool grey, trim;
  };

  // Pictures of at least this many pixels are read ahead.
  static constexpr float kSlowPixels = 2'500'000;

  // Of the packed pictures, at most `mostKeptBytes` are kept; room is made for one by letting go of those wanted later.
  PictureReader(const Pictures& pictures, bool premultiplied, size_t mostKeptBytes = kMostKeptBytes);
  ~PictureReader();

  static constexpr size_t kMostKeptBytes = 8 << 20;
  // Where SDL's software renderer draws: a frame takes several times as long to draw there, which leaves a tap's answer
  // less time to read pictures in, and the game holds no GL driver, whose memory is several times this.
  static constexpr size_t kMostKeptBytesInSoftware = 24 << 20;
  // Pictures of at least this many pixels are read ahead before the others: they hold a frame up the longest, while
  // the small ones that it reads are read side by side. The rays behind a hero in her large view, 400 pixels square,
  // are among them.
  static constexpr float kManyPixels = 150'000;
  // Larger pictures are read ahead only from files that can be read a few rows at a time: read whole, one takes
  // several times its size at once.
  static constexpr float kMostPixelsKept = 1'000'000;

  // Taken from what is kept, if it is.
  Bitmap Read(const Wanted& wanted);
  // As Atlas::Frame makes of Read.
  Atlas::Framed ReadFramed(const Wanted& wanted);
  // Hands each to `take` on this thread as soon as it is read, so that few are held at once.
  void ReadAll(const std::vector<Wanted>& wanted, const std::function<void(size_t index, Atlas::Framed)>& take);
  // It has been read ahead, and a frame that wants it only unpacks it.
  bool IsKept(const Wanted& wanted);
  // One that has been read ahead and not taken yet, if `wanted` is that one, or any with none wanted.
  std::optional<std::pair<const Picture*, Atlas::Framed>> TakeReadAhead(const Wanted* wanted = nullptr);
  // Reads these on the reading thread in turn and keeps them, in place of all kept before that are not among them. They
  // come in the order in which they are likely to be shown, the screens that may open first first: the `first` of them
  // are read as they come, then of the others the large ones before the rest.
  void ReadAhead(const std::vector<Wanted>& wanted, size_t first = 0);
  // The bytes kept and the pictures still to read ahead, the one being read among them.
  std::pair<size_t, size_t> Kept();
  // Pictures read ahead so far: while the game stands still, each is read once.
  size_t ReadAheadCount() const { return readAheadCount_; }
  // Pictures that a frame waited for while they were read from their files.
  size_t ReadForFramesCount() const { return readForFramesCount_; }
  // Pictures that a frame waited for, however they came: read from their files, or unpacked from what was read ahead.
  size_t MadeForFramesCount() const { return madeForFramesCount_; }

 private:
  // A picture and the number of times it has been halved.
  using Key = std::pair<const Picture*, int>;
  // Its pixels as runs of one colour and of several, in pages of their own, which go back to the system as soon as
  // they are let go: kept among the memory that reading frees all the time, they would keep much of it from going.
  struct Packed {
    // What framing the picture for the atlas found, trimmed or not.
    struct Framing {
      bool trim;
      SDL_Rect part, solid;
      bool allOpaque;
    };
    int width = 0, height = 0;
    size_t size = 0;  // Of the words.
    std::shared_ptr<const uint32_t> words;
    std::optional<Framing> framing;
    size_t rank = 0;  // Its place among those wanted.
    size_t Bytes() const { return size * sizeof(uint32_t); }
  };
  class Packer;
  static Packed ReadPacked(const Picture& picture, int halvings, bool trim);
  static Bitmap Unpack(const Packed& packed);
  // Hands each row of the `part` of the picture, top down, to `take`, with the number of rows of the framed bitmap
  // that repeat it.
  static void RowsOfPart(const Packed& packed, SDL_Rect part,
                         const std::function<void(const uint32_t* row, int times)>& take);

  void ReadAheadWhenAsked();
  // Lets go of those kept that are wanted after the one `rank`th until `bytes` more fit; false if they do not.
  bool MakeRoom(size_t rank, size_t bytes);

  bool premultiplied_;
  size_t mostKeptBytes_;
  std::mutex mutex_;
  std::condition_variable asked_;
  std::map<const Picture*, Atlas::Framed> readAhead_;
  std::vector<std::pair<Key, bool>> toKeep_;  // Still to read ahead, trimmed or not, the next one last.
  std::map<Key, size_t> wantedNow_;           // Each with its place among those wanted.
  std::map<Key, Packed> kept_;
  std::map<Key, size_t> packedBytes_;  // Of each read ahead so far, so that one that does not fit is not read again.
  size_t keptBytes_ = 0;
  bool stopping_ = false;
  bool reading_ = false;  // One of those asked for is being read.
  // Once pictures of so many bytes have been read, the memory that reading them freed is handed back to the system
  // while nothing is read; a few small ones free too little to be worth it. Those read at the start count as many.
  static constexpr size_t kReadBeforeHandingBack = 4 << 20;
  std::atomic<size_t> readSinceHandedBack_ = kReadBeforeHandingBack;
  std::atomic<size_t> readAheadCount_ = 0;
  std::atomic<size_t> readForFramesCount_ = 0;
  std::atomic<size_t> madeForFramesCount_ = 0;
  std::thread ahead_;
};
