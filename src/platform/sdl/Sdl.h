#pragma once

#include <SDL.h>

#include <memory>

// Owning pointers for SDL's objects. Only the sources of this folder include this file.
template <auto Free>
struct SdlDeleter {
  void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Free>>;
using SurfacePointer = SdlPointer<SDL_Surface, SDL_FreeSurface>;
using TexturePointer = SdlPointer<SDL_Texture, SDL_DestroyTexture>;

struct Bitmap;
Bitmap ToBitmap(SurfacePointer surface);
