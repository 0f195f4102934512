#pragma once

#include <cstddef>
#include <initializer_list>

// What the game asks of the system it runs on beyond SDL: how its memory is handed out and back, how a thread gives
// way, which GL libraries are loaded. Each call has a plain fallback, which is all that a build for an unknown system
// (UNDERHOARD_PORTABLE) has; the game looks and plays the same with it, only slower or larger.
namespace System {

// Before the first window: the memory that drawing takes and frees each frame is not handed back to the system each
// time, and threads that read pictures share what they free.
void TuneMemoryForDrawing();
// Hands memory that is free among what is still in use back to the system.
void HandBackFreedMemory();
// The calling thread gives way to the others of the game, and to none of another program's.
void LowerThisThread();
// Memory set aside in whole pages, which take none until written to; none if it cannot be had.
void* ReservePages(size_t bytes);
// Gives all but the first `kept` bytes of those reserved back; what is kept may move.
void* KeepFirstPages(void* pages, size_t reserved, size_t kept);
// Gives back what was reserved, or kept, of `bytes`.
void ReleasePages(void* pages, size_t bytes);

// SDL_image's decoders are made ready; before any thread reads a picture. Later calls do nothing.
void ReadyPictureDecoders();

// Starts SDL's video under the driver that the player set, any of SDL's, or else under the usual one of a desktop;
// false if there is none to open a window on, as where X11 is the driver and there is no X display.
bool StartVideo();

// The GL window-system libraries, as SDL may have loaded them.
enum class Library { kGlx, kEgl, kX11 };
// The library, if SDL has loaded it under its usual name or the one the player set in `settings`; else none.
void* LoadedLibrary(Library library, std::initializer_list<const char*> settings);
// A function of a library that LoadedLibrary found.
void* Symbol(void* library, const char* name);

}  // namespace System
