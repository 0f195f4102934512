#include "platform/sdl/PictureReader.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <utility>

#include "platform/sdl/System.h"

namespace {

// The main thread makes textures of what they read meanwhile; the GL driver's threads stand idle. The seven parts of a
// hero's figure are read side by side.
constexpr unsigned kMostReaders = 8;

Bitmap FromFile(const Picture& picture) { return ToBitmap(SurfacePointer(IMG_Load(picture.file.c_str()))); }
size_t BytesOf(const Picture& picture) { return size_t(picture.pixels.x * picture.pixels.y) * sizeof(uint32_t); }

}  // namespace

PictureReader::PictureReader(const Pictures& pictures, bool premultiplied, size_t mostKeptBytes)
    : premultiplied_(premultiplied), mostKeptBytes_(mostKeptBytes) {
  System::ReadyPictureDecoders();  // Here, on the thread that makes the reader, before any reads.
  ahead_ = std::thread([this, slow = pictures.Larger(kSlowPixels)] {
    System::LowerThisThread();  // It gives way to the threads that draw.
    for (const Picture* picture : slow) {
      if (const std::lock_guard lock(mutex_); stopping_) return;
      Atlas::Framed framed = Atlas::Frame(FromFile(*picture), true, premultiplied_);
      const std::lock_guard lock(mutex_);
      readAhead_.emplace(picture, std::move(framed));
    }
    ReadAheadWhenAsked();
  });
}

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
    if (toKeep_.empty() && readSinceHandedBack_ >= kReadBeforeHandingBack) {
      readSinceHandedBack_ = 0;
      lock.unlock();
      // Reading a picture takes and frees much memory, on this thread and on those that read for a frame. What it
      // leaves free among what is still in use stays with the game until it is handed back, and the game's size
      // would grow with it.
      System::HandBackFreedMemory();
      lock.lock();
      continue;
    }
    asked_.wait(lock,
                [this] { return stopping_ || !toKeep_.empty() || readSinceHandedBack_ >= kReadBeforeHandingBack; });
    if (stopping_) return;
    if (toKeep_.empty()) continue;  // Only to hand memory back.
    const auto [key, trim] = toKeep_.back();
    toKeep_.pop_back();
    const auto wanted = wantedNow_.find(key);
    // One read before is known to need so many bytes; one never read, a byte at least.
    const auto known = packedBytes_.find(key);
    if (kept_.contains(key) || wanted == wantedNow_.end() ||
        !MakeRoom(wanted->second, known == packedBytes_.end() ? 1 : known->second))
      continue;
    reading_ = true;
    ++readAheadCount_;
    readSinceHandedBack_ += BytesOf(*key.first);
    lock.unlock();
    Packed packed = ReadPacked(*key.first, key.second, trim);
    lock.lock();
    if (packed.width == 0) continue;
    packedBytes_[key] = packed.Bytes();
    // Unless it is no longer wanted, or there is no room for it. One that a frame read meanwhile goes at the next look
    // ahead, which will not want it.
    const auto still = wantedNow_.find(key);
    if (still == wantedNow_.end() || kept_.contains(key) || !MakeRoom(still->second, packed.Bytes())) continue;
    keptBytes_ += packed.Bytes();
    packed.rank = still->second;
    kept_.emplace(key, std::move(packed));
  }
}

bool PictureReader::MakeRoom(size_t rank, size_t bytes) {
  // Nothing goes unless enough can: what went would only be read again.
  size_t later = 0;
  for (const auto& [key, packed] : kept_) later += packed.rank > rank ? packed.Bytes() : 0;
  if (keptBytes_ - later + bytes > mostKeptBytes_) return false;
  while (keptBytes_ + bytes > mostKeptBytes_) {
    auto last = kept_.end();
    for (auto each = kept_.begin(); each != kept_.end(); ++each) {
      if (each->second.rank > rank && (last == kept_.end() || each->second.rank > last->second.rank)) last = each;
    }
    if (last == kept_.end()) return false;
    keptBytes_ -= last->second.Bytes();
    kept_.erase(last);
  }
  return true;
}

void PictureReader::ReadAhead(const std::vector<Wanted>& given, size_t first) {
  std::vector<Wanted> wanted = given;
  std::stable_partition(
      wanted.begin() + std::ptrdiff_t(std::min(first, wanted.size())), wanted.end(),
      [](const Wanted& each) { return each.picture->pixels.x * each.picture->pixels.y >= kManyPixels; });
  {
    const std::lock_guard lock(mutex_);
    wantedNow_.clear();
    for (const Wanted& each : wanted) wantedNow_.emplace(Key{each.picture, each.halvings}, wantedNow_.size());
    for (auto kept = kept_.begin(); kept != kept_.end();) {
      const auto found = wantedNow_.find(kept->first);
      if (found != wantedNow_.end()) {
        kept++->second.rank = found->second;
      } else {
        keptBytes_ -= kept->second.Bytes();
        kept = kept_.erase(kept);
      }
    }
    toKeep_.clear();
    // The first wanted is read first.
    for (auto each = wanted.rbegin(); each != wanted.rend(); ++each) {
      const Key key{each->picture, each->halvings};
      if (!kept_.contains(key) && std::ranges::find(toKeep_, key, &std::pair<Key, bool>::first) == toKeep_.end())
        toKeep_.emplace_back(key, each->trim);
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
  if (packed.width == 0) {
    readSinceHandedBack_ += BytesOf(*wanted.picture);
    ++readForFramesCount_;
  }
  Bitmap bitmap = packed.width > 0 ? Unpack(packed) : FromFile(*wanted.picture);
  for (; halvings < wanted.halvings; ++halvings) bitmap = Halved(bitmap);
  if (wanted.grey) TurnGrey(bitmap);
  return bitmap;
}

bool PictureReader::IsKept(const Wanted& wanted) {
  const std::lock_guard lock(mutex_);
  const auto found = kept_.find({wanted.picture, wanted.halvings});
  return found != kept_.end() && found->second.framing && found->second.framing->trim == wanted.trim;
}

Atlas::Framed PictureReader::ReadFramed(const Wanted& wanted) {
  Packed packed;
  {
    const std::lock_guard lock(mutex_);
    const auto found = kept_.find({wanted.picture, wanted.halvings});
    if (found != kept_.end() && found->second.framing && found->second.framing->trim == wanted.trim) {
      keptBytes_ -= found->second.Bytes();
      packed = std::move(found->second);
      wantedNow_.erase(found->first);
      kept_.erase(found);
    }
  }
  if (packed.width == 0) return Atlas::Frame(Read(wanted), wanted.trim, premultiplied_);
  const Packed::Framing& framing = *packed.framing;
  const SDL_Rect part = framing.part;
  if (part.w == 0) return {};
  Bitmap framed{part.w + 2, part.h + 2, std::vector<uint32_t>(size_t(part.w + 2) * (part.h + 2))};
  uint32_t* to = framed.pixels.data();
  RowsOfPart(packed, part, [&](const uint32_t* row, int times) {
    for (; times > 0; --times, to += framed.width) Atlas::FramedRow(row, part, to);
  });
  if (wanted.grey) TurnGrey(framed);
  return Atlas::Finish(std::move(framed), part, packed.width, packed.height, framing.solid, framing.allOpaque,
                       premultiplied_);
}

namespace {

// Each word of a packed picture begins a run within a row: of pixels that follow, of one colour that follows, or of
// those above.
constexpr uint32_t kSeveral = 0, kOneColour = 1u << 30, kAsAbove = 2u << 30, kKinds = 3u << 30;

// The rows of a picture, top down, each valid until the next is asked for.
class Rows {
 public:
  virtual ~Rows() = default;
  // None once all are read, or if the file cannot be read on.
  virtual const uint32_t* Next() = 0;
  int width = 0, height = 0;
};

// Of a file of 8-bit colour, with or without cover, read a row at a time: others are read whole.
class FileRows : public Rows {
 public:
  // Through SDL, which finds the files where the game is installed as it does for whole pictures.
  explicit FileRows(const std::filesystem::path& file) : file_(SDL_RWFromFile(file.c_str(), "rb")) {
    if (!file_) return;
    // Its warnings are of nothing that the pixels show.
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, [](png_structp, png_const_charp) {});
    info_ = png_ ? png_create_info_struct(png_) : nullptr;
    if (info_ && Begin()) row_.resize(size_t(width));
  }
  ~FileRows() override {
    if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
    if (file_) SDL_RWclose(file_);
  }
  bool Readable() const { return !row_.empty(); }
  const uint32_t* Next() override {
    if (y_ == height || !ReadRow()) return nullptr;
    ++y_;
    Premultiply(row_.data(), row_.size());
    return row_.data();
  }

 private:
  // Neither of these holds anything that libpng's jump out of them on an error would leave undone.
  bool Begin() {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_read_fn(png_, file_, [](png_structp png, png_bytep data, size_t length) {
      if (SDL_RWread(static_cast<SDL_RWops*>(png_get_io_ptr(png)), data, 1, length) != length) png_error(png, "");
    });
    png_read_info(png_, info_);
    const int type = png_get_color_type(png_, info_);
    if (png_get_bit_depth(png_, info_) != 8 || png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE ||
        (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGBA) || png_get_valid(png_, info_, PNG_INFO_tRNS))
      return false;
    if (type == PNG_COLOR_TYPE_RGB) png_set_filler(png_, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png_, info_);
    width = int(png_get_image_width(png_, info_)), height = int(png_get_image_height(png_, info_));
    return width > 0 && height > 0;
  }
  bool ReadRow() {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_read_row(png_, reinterpret_cast<png_bytep>(row_.data()), nullptr);
    return true;
  }

  SDL_RWops* file_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  std::vector<uint32_t> row_;
  int y_ = 0;
};

class BitmapRows : public Rows {
 public:
  explicit BitmapRows(Bitmap bitmap) : bitmap_(std::move(bitmap)) { width = bitmap_.width, height = bitmap_.height; }
  const uint32_t* Next() override { return y_ < height ? &bitmap_.pixels[size_t(y_++) * width] : nullptr; }

 private:
  Bitmap bitmap_;
  int y_ = 0;
};

// Those of another halved: a row of each two.
class HalvedRows : public Rows {
 public:
  explicit HalvedRows(std::unique_ptr<Rows> from)
      : from_(std::move(from)), upper_(size_t(from_->width)), row_(size_t(from_->width + 1) / 2) {
    width = (from_->width + 1) / 2, height = (from_->height + 1) / 2;
  }
  const uint32_t* Next() override {
    const uint32_t* upper = from_->Next();
    if (!upper) return nullptr;
    std::copy_n(upper, upper_.size(), upper_.data());
    const uint32_t* lower = from_->Next();
    HalvedRow(upper_.data(), lower ? lower : upper_.data(), from_->width, row_.data());
    return row_.data();
  }

 private:
  std::unique_ptr<Rows> from_;
  std::vector<uint32_t> upper_, row_;
};

// Into `to`, from the `word` on, with the row above in `above`; that may be `to` itself, holding it.
void UnpackRow(const uint32_t*& word, uint32_t* to, const uint32_t* above, int width) {
  for (const uint32_t* end = to + width; to < end;) {
    const uint32_t kind = *word & kKinds, count = *word++ & ~kKinds;
    if (kind == kOneColour) {
      to = std::fill_n(to, count, *word++);
    } else if (kind == kAsAbove) {
      const uint32_t* from = above + (to - (end - width));
      to = from == to ? to + count : std::copy_n(from, count, to);
    } else {
      to = std::copy_n(word, count, to);
      word += count;
    }
  }
}

}  // namespace

// Packs rows as they come, into pages set aside for the most that they could take, which are given back down to what
// they did take. Pages not written to take no memory, and the packed ones go back to the system as soon as they are
// let go.
class PictureReader::Packer {
 public:
  Packer(int width, int height) : width_(width) {
    // A run of several pixels after each run of another kind: at most a word more than the pixels for each two.
    reserved_ = (size_t(width) * height * 3 / 2 + size_t(height) + 1) * sizeof(uint32_t);
    words_ = to_ = static_cast<uint32_t*>(System::ReservePages(reserved_));
  }
  ~Packer() {
    if (words_) System::ReleasePages(words_, reserved_);
  }

  void Take(const uint32_t* row, const uint32_t* above) {
    if (!words_) return;
    uint32_t* several = nullptr;  // The word that counts the run of several pixels, if one is open.
    for (int at = 0; at < width_;) {
      int same = at + 1, alike = at;
      while (same < width_ && row[same] == row[at]) ++same;
      while (above && alike < width_ && row[alike] == above[alike]) ++alike;
      if (alike - at >= 2 && alike - at >= same - at) {
        *to_++ = kAsAbove | uint32_t(alike - at);
        at = alike, several = nullptr;
      } else if (same - at >= 3) {
        *to_++ = kOneColour | uint32_t(same - at);
        *to_++ = row[at];
        at = same, several = nullptr;
      } else {
        if (!several) several = to_++, *several = kSeveral;
        *to_++ = row[at++];
        ++*several;
      }
    }
  }

  Packed Finish(int height) {
    Packed packed{width_, height, size_t(to_ - words_)};
    if (!words_ || packed.size == 0) return {};
    const size_t bytes = packed.Bytes();
    packed.words.reset(static_cast<uint32_t*>(System::KeepFirstPages(std::exchange(words_, nullptr), reserved_, bytes)),
                       [bytes](const uint32_t* pages) { System::ReleasePages(const_cast<uint32_t*>(pages), bytes); });
    return packed;
  }

 private:
  int width_;
  size_t reserved_ = 0;
  uint32_t *words_ = nullptr, *to_ = nullptr;
};

// Packed a few rows at a time, and then gone over once more, as packed, for what framing it needs.
PictureReader::Packed PictureReader::ReadPacked(const Picture& picture, int halvings, bool trim) {
  std::unique_ptr<Rows> rows;
  if (auto file = std::make_unique<FileRows>(picture.file); file->Readable()) {
    rows = std::move(file);
  } else if (picture.pixels.x * picture.pixels.y <= kMostPixelsKept) {
    Bitmap bitmap = FromFile(picture);
    for (int halving = 0; halving < halvings; ++halving) bitmap = Halved(bitmap);
    rows = std::make_unique<BitmapRows>(std::move(bitmap));
    halvings = 0;
  } else {
    return {};
  }
  for (int halving = 0; halving < halvings; ++halving) rows = std::make_unique<HalvedRows>(std::move(rows));
  const int width = rows->width, height = rows->height;
  if (width == 0 || height == 0) return {};
  Packer packer(width, height);
  Atlas::Visible visible(width, height, trim);
  std::vector<uint32_t> above(size_t(width), 0);
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = rows->Next();
    if (!row) return {};
    packer.Take(row, y > 0 ? above.data() : nullptr);
    if (trim) visible.Take(row);
    std::copy_n(row, width, above.data());
  }
  rows.reset();
  Packed packed = packer.Finish(height);
  if (packed.width == 0) return {};
  const SDL_Rect part = visible.Part();
  Atlas::Solid solid(part.w + 2);
  std::vector<uint32_t> framed(size_t(part.w + 2));
  if (part.w > 0) {
    RowsOfPart(packed, part, [&](const uint32_t* row, int times) {
      Atlas::FramedRow(row, part, framed.data());
      for (; times > 0; --times) solid.Take(framed.data());
    });
  }
  packed.framing = Packed::Framing{trim, part, solid.Largest(), solid.All()};
  return packed;
}

Bitmap PictureReader::Unpack(const Packed& packed) {
  Bitmap bitmap{packed.width, packed.height, std::vector<uint32_t>(size_t(packed.width) * packed.height)};
  const uint32_t* word = packed.words.get();
  for (int y = 0; y < packed.height; ++y) {
    uint32_t* row = &bitmap.pixels[size_t(y) * packed.width];
    UnpackRow(word, row, y > 0 ? row - packed.width : nullptr, packed.width);
  }
  return bitmap;
}

// Each row is unpacked over the one above it.
void PictureReader::RowsOfPart(const Packed& packed, SDL_Rect part,
                               const std::function<void(const uint32_t* row, int times)>& take) {
  std::vector<uint32_t> row(size_t(packed.width));
  const uint32_t* word = packed.words.get();
  for (int y = 0; y < part.y + part.h; ++y) {
    UnpackRow(word, row.data(), row.data(), packed.width);
    // The first and the last row of the part are repeated once outwards.
    if (y >= part.y) take(row.data(), 1 + (y == part.y) + (y == part.y + part.h - 1));
  }
}

void PictureReader::ReadAll(const std::vector<Wanted>& wanted,
                            const std::function<void(size_t index, Atlas::Framed)>& take) {
  madeForFramesCount_ += wanted.size();
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<std::pair<size_t, Atlas::Framed>> read;
  // The largest of those read from their files first: the frame waits for the last, and a large one read last would
  // hold it up alone. Those read ahead only unpack.
  std::vector<std::pair<float, size_t>> order;
  for (size_t each = 0; each < wanted.size(); ++each) {
    const Vec2 pixels = wanted[each].picture->pixels;
    order.emplace_back(IsKept(wanted[each]) ? 0 : pixels.x * pixels.y, each);
  }
  std::ranges::stable_sort(order, std::greater<>(), &std::pair<float, size_t>::first);
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t at; (at = next++) < wanted.size();) {
      const size_t i = order[at].second;
      std::optional<std::pair<const Picture*, Atlas::Framed>> ahead = TakeReadAhead(&wanted[i]);
      Atlas::Framed framed = ahead ? std::move(ahead->second) : ReadFramed(wanted[i]);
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
