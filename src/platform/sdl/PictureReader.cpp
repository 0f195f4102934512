#include "platform/sdl/PictureReader.h"

#include <SDL_image.h>

namespace {

// The main thread makes textures of what they read meanwhile; the GL driver's threads stand idle.
constexpr unsigned kMostReaders = 6;

Bitmap FromFile(const Picture& picture) { return ToBitmap(SurfacePointer(IMG_Load(picture.file.c_str()))); }

}  // namespace

PictureReader::PictureReader(const Pictures& pictures, bool premultiplied)
    : premultiplied_(premultiplied), ahead_([this, slow = pictures.Larger(kSlowPixels)] {
        for (const Picture* picture : slow) {
          if (stopping_) return;
          Atlas::Framed framed = Atlas::Frame(FromFile(*picture), true, premultiplied_);
          const std::lock_guard lock(mutex_);
          readAhead_.emplace(picture, std::move(framed));
        }
      }) {}

PictureReader::~PictureReader() {
  stopping_ = true;
  ahead_.join();
}

Bitmap PictureReader::Read(const Wanted& wanted) const {
  Bitmap bitmap = FromFile(*wanted.picture);
  for (int halving = 0; halving < wanted.halvings; ++halving) bitmap = Halved(bitmap);
  if (wanted.grey) TurnGrey(bitmap);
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
