#pragma once

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/sdl/Sdl.h"
#include "platform/ui/Font.h"

// Packs pictures and letters into a few large textures as they are first drawn, so that a frame is a few draw calls
// and only what was seen takes memory. When the pages are full, the one that was drawn from least lately is emptied,
// so that the screen under a popup, or under a full screen just opened, keeps its pictures.
class Atlas {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // None if there is nothing to see.
    Rect uv;                         // Where it lies in the texture, y down.
    Rect kept;                       // What of the bitmap is left with its empty margins cut off, in shares, y up.
    Rect box;                        // A letter's place round the pen, in pixels.
    bool opaque = false;
    TexturePointer own;  // A large picture has a texture to itself, for as long as it is in use.
    int64_t lastUse = 0;
    int page = -1;      // Of a shared texture.
    bool slow = false;  // Slow to read: its own texture is kept a long while unused.
  };

  // A bitmap made ready to go into the atlas, its empty margins cut off unless it is not to be trimmed. Any thread may
  // make one: it is the part of adding a picture that needs no renderer.
  struct Framed {
    Bitmap bitmap;
    Rect kept;
    bool opaque = false;  // Worked out for large ones only.
    SDL_Rect solid = {};  // The largest opaque rectangle of the bitmap, if it is large enough to hide much.
  };
  static Framed Frame(Bitmap bitmap, bool trim, bool premultiplied);

  // The same framing, found a row at a time, so that a picture read in pieces is framed as one read whole. The rows
  // of the bitmap, top down, first find the part that is kept (`Visible`); then the rows of the framed bitmap, each
  // made by `FramedRow`, find its opaque parts (`Solid`). `Finish` gathers the framed bitmap and what was found.
  class Visible {
   public:
    Visible(int width, int height, bool trim) : width_(width), height_(height), trim_(trim) {}
    void Take(const uint32_t* row);
    SDL_Rect Part() const;

   private:
    int width_, height_, y_ = 0;
    bool trim_;
    int left_ = width_, right_ = -1, top_ = height_, bottom_ = -1;
  };
  class Solid {
   public:
    explicit Solid(int width) : heights_(width + 1, 0) {}
    void Take(const uint32_t* row);
    SDL_Rect Largest() const;
    bool All() const { return all_; }

   private:
    std::vector<int> heights_, stack_;
    int y_ = 0;
    SDL_Rect best_ = {};
    bool all_ = true;
  };
  // A row of the framed bitmap of the part: `row` is the row of the bitmap that it repeats.
  static void FramedRow(const uint32_t* row, SDL_Rect part, uint32_t* to);
  // The bitmap's row that the framed bitmap's row `y` repeats.
  static int RowOfFramed(int y, SDL_Rect part) { return part.y + std::clamp(y - 1, 0, part.h - 1); }
  // Of the framed bitmap of the `part` of a bitmap `width` by `height`, whose largest opaque rectangle is `solid`.
  static Framed Finish(Bitmap framed, SDL_Rect part, int width, int height, SDL_Rect solid, bool allOpaque,
                       bool premultiplied);

  // The shared textures: so many pixels each, so many at most, 40 MB in all. A page half as high as it is wide is made
  // in half the time of a square one, and the last one made, often far from full, takes half the memory.
  static constexpr int kPageWidth = 2048, kPageHeight = 1024, kMostPages = 5;

  // `finishDrawing` is called before a texture is changed.
  Atlas(SDL_Renderer* renderer, std::function<void()> finishDrawing);

  const Entry* Find(uint64_t key);
  // As Find, but not taken for a use.
  bool Has(uint64_t key) const { return entries_.contains(key); }
  const Entry* Peek(uint64_t key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
  }
  Entry& Add(uint64_t key, Bitmap bitmap, bool trim) {
    return Add(key, Frame(std::move(bitmap), trim, IsPremultiplied()));
  }
  Entry& Add(uint64_t key, Framed framed);
  // The textures made from now on can be locked to read their texels, as where the renderer's locked texture holds
  // what it shows, and the drawer turns quads itself (SDL's software renderer).
  void MakeTexturesReadable() { access_ = SDL_TEXTUREACCESS_STREAMING; }
  // A framed bitmap of that size would go in without emptying a page or making one; if it takes a texture of its own,
  // only where `ownTexture` lets it.
  bool HasRoomFor(int width, int height, bool ownTexture) const;
  // Makes the next page once the last one is nearly full, so that a frame that needs it does not wait for it to be
  // made: a large texture takes longer to make than a frame lasts.
  void MakeNextPageSoon();
  void EndFrame();
  bool IsPremultiplied() const { return blend_ != SDL_BLENDMODE_BLEND; }
  // Changes whenever a texture or a place in one may since hold another picture.
  uint64_t Generation() const { return generation_; }
  // Every texel that drawing the part `uv` (y down) of the texture reads, with filtering, is opaque.
  bool IsOpaque(const SDL_Texture* texture, const SDL_FRect& uv) const;

 private:
  struct Shelf {
    int page;
    int x, y, height;
    bool Takes(int wide, int high) const;  // A picture of that size, beside those on it.
  };
  struct Page {
    TexturePointer texture;
    int usedHeight = 0;
    int64_t emptiedIn = -1;  // The frame.
  };

  TexturePointer MakeTexture(int width, int height) const;
  Shelf& ShelfFor(int width, int height);
  // The height of a new shelf for pictures of that height.
  static int ShelfHeight(int height);
  // The first page with room for a new shelf of that height; the count of pages if none has.
  int PageWithRoomFor(int shelfHeight) const;
  int LeastWantedPage() const;
  void Empty(int page);

  SDL_Renderer* renderer_;
  std::function<void()> finishDrawing_;
  SDL_BlendMode blend_;
  SDL_TextureAccess access_ = SDL_TEXTUREACCESS_STATIC;
  std::unordered_map<uint64_t, Entry> entries_;
  // By texture, the parts of it that are opaque, in its uv space.
  std::unordered_map<const SDL_Texture*, std::vector<SDL_FRect>> solid_;
  std::vector<Page> pages_;
  std::vector<Shelf> shelves_;
  int64_t frame_ = 0;
  uint64_t generation_ = 0;
};

Bitmap Halved(const Bitmap& bitmap);
// A row of the halved bitmap, of two rows of width `width`: `lower` is `upper` on the bitmap's last row.
void HalvedRow(const uint32_t* upper, const uint32_t* lower, int width, uint32_t* to);
// Weights the colours of pixels as read from a file by their cover.
void Premultiply(uint32_t* pixels, size_t count);
void TurnGrey(Bitmap& bitmap);
