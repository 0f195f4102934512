#include "platform/sdl/PictureReader.h"

#include <SDL_image.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <algorithm>

namespace {

// The main thread makes textures of what they read meanwhile; the GL driver's threads stand idle.
constexpr unsigned kMostReaders = 6;
// The thread that reads ahead gives way to those that draw: each thread has a niceness of its own.
constexpr int kAheadNiceness = 10;

Bitmap FromFile(const Picture& picture) { return ToBitmap(SurfacePointer(IMG_Load(picture.file.c_str()))); }

}  // namespace

PictureReader::PictureReader(const Pictures& pictures, bool premultiplied)
    : premultiplied_(premultiplied), ahead_([this, slow = pictures.Larger(kSlowPixels)] {
        setpriority(PRIO_PROCESS, 0, kAheadNiceness);
        for (const Picture* picture : slow) {
          if (const std::lock_guard lock(mutex_); stopping_) return;
          Atlas::Framed framed = Atlas::Frame(FromFile(*picture), true, premultiplied_);
          const std::lock_guard lock(mutex_);
          readAhead_.emplace(picture, std::move(framed));
        }
        ReadAheadWhenAsked();
      }) {}

PictureReader::~PictureReader() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  asked_.notify_one();
  ahead_.join();
}

void PictureReader::ReadAheadWhenAsked() {
  for (std::unique_lock lock(mutex_);;) {
    reading_ = false;
    asked_.wait(lock, [this] { return stopping_ || !toKeep_.empty(); });
    if (stopping_) return;
    const Key key = toKeep_.back();
    toKeep_.pop_back();
    if (kept_.contains(key) || keptBytes_ >= kMostKeptBytes) continue;  // It will be asked for again.
    reading_ = true;
    lock.unlock();
    Bitmap bitmap = FromFile(*key.first);
    for (int halving = 0; halving < key.second; ++halving) bitmap = Halved(bitmap);
    Packed packed = Pack(bitmap);
    bitmap = {};
    lock.lock();
    // Unless it is no longer wanted. One that a frame read meanwhile goes at the next look ahead, which will not want
    // it.
    if (!wantedNow_.contains(key) || kept_.contains(key)) continue;
    keptBytes_ += packed.Bytes();
    kept_.emplace(key, std::move(packed));
  }
}

void PictureReader::ReadAhead(const std::vector<Wanted>& wanted) {
  {
    const std::lock_guard lock(mutex_);
    wantedNow_.clear();
    for (const Wanted& each : wanted) wantedNow_.insert({each.picture, each.halvings});
    std::erase_if(kept_, [this](const auto& kept) {
      if (wantedNow_.contains(kept.first)) return false;
      keptBytes_ -= kept.second.Bytes();
      return true;
    });
    toKeep_.clear();
    // The first wanted is read first.
    for (auto each = wanted.rbegin(); each != wanted.rend(); ++each) {
      const Key key{each->picture, each->halvings};
      if (each->picture->pixels.x * each->picture->pixels.y <= kMostPixelsKept && !kept_.contains(key) &&
          std::ranges::find(toKeep_, key) == toKeep_.end())
        toKeep_.push_back(key);
    }
  }
  asked_.notify_one();
}

std::pair<size_t, size_t> PictureReader::Kept() {
  const std::lock_guard lock(mutex_);
  return {keptBytes_, toKeep_.size() + reading_};
}

Bitmap PictureReader::Read(const Wanted& wanted) {
  Packed packed;
  int halvings = 0;
  {
    const std::lock_guard lock(mutex_);
    // The most halved of those kept that are halved no more than wanted.
    auto found = kept_.upper_bound({wanted.picture, wanted.halvings});
    if (found != kept_.begin() && (--found)->first.first == wanted.picture) {
      halvings = found->first.second;
      // One taken for a smaller look, as while a popup grows, is kept for the larger one that is to follow.
      if (halvings < wanted.halvings) {
        packed = found->second;
      } else {
        keptBytes_ -= found->second.Bytes();
        packed = std::move(found->second);
        wantedNow_.erase(found->first);
        kept_.erase(found);
      }
    }
  }
  Bitmap bitmap = packed.width > 0 ? Unpack(packed) : FromFile(*wanted.picture);
  for (; halvings < wanted.halvings; ++halvings) bitmap = Halved(bitmap);
  if (wanted.grey) TurnGrey(bitmap);
  return bitmap;
}

namespace {

// Each word of a packed picture begins a run: of pixels that follow, of one colour that follows, or of those above.
constexpr uint32_t kSeveral = 0, kOneColour = 1u << 30, kAsAbove = 2u << 30, kKinds = 3u << 30;

}  // namespace

// Twice: to count the words, so that they take no more memory than they need, and to write them.
PictureReader::Packed PictureReader::Pack(const Bitmap& bitmap) {
  Packed packed{bitmap.width, bitmap.height};
  uint32_t* words = nullptr;
  const uint32_t* pixels = bitmap.pixels.data();
  const size_t size = bitmap.pixels.size(), width = bitmap.width;
  for (const bool writing : {false, true}) {
    uint32_t* to = words;
    const auto put = [&to, &packed](uint32_t word) { to ? void(*to++ = word) : void(++packed.size); };
    uint32_t* several = nullptr;  // The word that counts the run of several pixels, if one is open.
    bool open = false;
    for (size_t at = 0; at < size;) {
      size_t same = at + 1, above = at;
      while (same < size && pixels[same] == pixels[at]) ++same;
      if (at >= width) {
        while (above < size && pixels[above] == pixels[above - width]) ++above;
      }
      if (above - at >= 2 && above - at >= same - at) {
        put(kAsAbove | uint32_t(above - at));
        at = above, open = false;
      } else if (same - at >= 3) {
        put(kOneColour | uint32_t(same - at));
        put(pixels[at]);
        at = same, open = false;
      } else {
        if (!open) several = to, put(kSeveral), open = true;
        put(pixels[at++]);
        if (several) ++*several;
      }
    }
    if (writing || packed.size == 0) break;
    void* pages = mmap(nullptr, packed.Bytes(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) return {};
    words = static_cast<uint32_t*>(pages);
    packed.words.reset(
        words, [bytes = packed.Bytes()](const uint32_t* pages) { munmap(const_cast<uint32_t*>(pages), bytes); });
  }
  return packed;
}

Bitmap PictureReader::Unpack(const Packed& packed) {
  Bitmap bitmap{packed.width, packed.height, std::vector<uint32_t>(size_t(packed.width) * packed.height)};
  uint32_t* to = bitmap.pixels.data();
  for (const uint32_t *word = packed.words.get(), *end = word + packed.size; word < end;) {
    const uint32_t kind = *word & kKinds, count = *word++ & ~kKinds;
    if (kind == kOneColour) {
      to = std::fill_n(to, count, *word++);
    } else if (kind == kAsAbove) {
      // A run longer than a row overlaps itself, and is copied forwards pixel by pixel.
      if (count <= uint32_t(packed.width)) {
        to = std::copy_n(to - packed.width, count, to);
      } else {
        for (uint32_t* end = to + count; to < end; ++to) *to = *(to - packed.width);
      }
    } else {
      to = std::copy_n(word, count, to);
      word += count;
    }
  }
  return bitmap;
}

void PictureReader::ReadAll(const std::vector<Wanted>& wanted,
                            const std::function<void(size_t index, Atlas::Framed)>& take) {
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<std::pair<size_t, Atlas::Framed>> read;
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i; (i = next++) < wanted.size();) {
      std::optional<std::pair<const Picture*, Atlas::Framed>> ahead = TakeReadAhead(&wanted[i]);
      Atlas::Framed framed =
          ahead ? std::move(ahead->second) : Atlas::Frame(Read(wanted[i]), wanted[i].trim, premultiplied_);
      const std::lock_guard lock(mutex);
      read.emplace_back(i, std::move(framed));
      arrived.notify_one();
    }
  };
  // One alone is read on this thread.
  std::vector<std::jthread> readers(wanted.size() > 1 ? std::min<size_t>(wanted.size(), kMostReaders) : 0);
  if (readers.empty()) work();
  for (std::jthread& reader : readers) reader = std::jthread(work);
  for (size_t taken = 0; taken < wanted.size();) {
    std::unique_lock lock(mutex);
    arrived.wait(lock, [&] { return !read.empty(); });
    std::vector<std::pair<size_t, Atlas::Framed>> batch = std::move(read);
    read.clear();
    lock.unlock();
    for (auto& [index, framed] : batch) take(index, std::move(framed));
    taken += batch.size();
  }
}

std::optional<std::pair<const Picture*, Atlas::Framed>> PictureReader::TakeReadAhead(const Wanted* wanted) {
  const std::lock_guard lock(mutex_);
  auto found = readAhead_.begin();
  if (wanted) {
    if (wanted->halvings != 0 || wanted->grey || !wanted->trim) return std::nullopt;
    found = readAhead_.find(wanted->picture);
  }
  if (found == readAhead_.end()) return std::nullopt;
  std::pair<const Picture*, Atlas::Framed> taken{found->first, std::move(found->second)};
  readAhead_.erase(found);
  return taken;
}
