#include "platform/sdl/PictureReader.h"

#include <SDL_image.h>

namespace {

// Besides the main thread, which does its share; the GL driver's threads stand idle meanwhile.
constexpr unsigned kMostReaders = 5;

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

std::vector<Atlas::Framed> PictureReader::ReadAll(const std::vector<Wanted>& wanted) {
  std::vector<Atlas::Framed> framed(wanted.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i; (i = next++) < wanted.size();) {
      if (auto ahead = TakeReadAhead(&wanted[i])) {
        framed[i] = std::move(ahead->second);
      } else {
        framed[i] = Atlas::Frame(Read(wanted[i]), wanted[i].trim, premultiplied_);
      }
    }
  };
  {
    std::vector<std::jthread> readers(std::min<size_t>(std::max<size_t>(wanted.size(), 1) - 1, kMostReaders));
    for (std::jthread& reader : readers) reader = std::jthread(work);
    work();
  }
  return framed;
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
