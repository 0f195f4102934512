#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/sdl/Sdl.h"
#include "platform/ui/Font.h"

// Packs pictures and letters into a few large textures as they are first drawn, so that a frame is a few draw calls
// and only what was seen takes memory. When the pages are full it starts afresh.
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
  };

  // `finishDrawing` is called before a texture is changed.
  Atlas(SDL_Renderer* renderer, std::function<void()> finishDrawing);

  const Entry* Find(uint64_t key);
  Entry& Add(uint64_t key, Bitmap bitmap, bool trim);
  void EndFrame();
  bool IsPremultiplied() const { return blend_ != SDL_BLENDMODE_BLEND; }
  // Changes whenever a texture or a place in one may since hold another picture.
  uint64_t Generation() const { return generation_; }

 private:
  struct Shelf {
    SDL_Texture* page;
    int x, y, height;
  };

  TexturePointer MakeTexture(int width, int height) const;
  Shelf& ShelfFor(int width, int height);

  SDL_Renderer* renderer_;
  std::function<void()> finishDrawing_;
  SDL_BlendMode blend_;
  std::unordered_map<uint64_t, Entry> entries_;
  std::vector<TexturePointer> pages_;
  std::vector<Shelf> shelves_;
  int usedHeight_ = 0;  // Through all pages.
  int64_t frame_ = 0;
  uint64_t generation_ = 0;
};

Bitmap Halved(const Bitmap& bitmap);
void TurnGrey(Bitmap& bitmap);
