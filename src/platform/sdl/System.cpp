#include "platform/sdl/System.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string_view>

#if !defined(UNDERHOARD_PORTABLE) && defined(__GLIBC__)
#define UNDERHOARD_GLIBC_MALLOC 1
#include <malloc.h>
#endif
#if !defined(UNDERHOARD_PORTABLE) && defined(__linux__)
#define UNDERHOARD_THREAD_NICENESS 1
#include <sys/resource.h>
#endif
#if !defined(UNDERHOARD_PORTABLE) && defined(__unix__)
#define UNDERHOARD_SHARED_OBJECTS 1
#define UNDERHOARD_PAGES 1
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>
#else
#include <cstdlib>
#endif

namespace System {

void TuneMemoryForDrawing() {
#if UNDERHOARD_GLIBC_MALLOC
  // A software GL driver frees and takes much memory each frame; giving it back to the system each time is slow.
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
  mallopt(M_MMAP_THRESHOLD, 2 << 20);
  // Each thread that reads pictures would otherwise keep the memory that it freed to itself.
  mallopt(M_ARENA_MAX, 2);
#endif
}

void HandBackFreedMemory() {
#if UNDERHOARD_GLIBC_MALLOC
  malloc_trim(0);
#endif
}

void LowerThisThread() {
#if UNDERHOARD_THREAD_NICENESS
  // On Linux each thread has a niceness of its own; elsewhere this call would lower the whole game.
  constexpr int kNiceness = 10;
  setpriority(PRIO_PROCESS, 0, kNiceness);
#else
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
#endif
}

#if UNDERHOARD_PAGES
namespace {
size_t InPages(size_t bytes) {
  static const size_t page = size_t(sysconf(_SC_PAGESIZE));
  return (bytes + page - 1) / page * page;
}
}  // namespace

void* ReservePages(size_t bytes) {
  void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  return pages == MAP_FAILED ? nullptr : pages;
}

void* KeepFirstPages(void* pages, size_t reserved, size_t kept) {
  if (InPages(kept) < reserved) munmap(static_cast<char*>(pages) + InPages(kept), reserved - InPages(kept));
  return pages;
}

void ReleasePages(void* pages, size_t bytes) { munmap(pages, InPages(bytes)); }
#else
void* ReservePages(size_t bytes) { return std::malloc(bytes); }

void* KeepFirstPages(void* pages, size_t, size_t kept) {
  void* moved = std::realloc(pages, kept);
  return moved ? moved : pages;
}

void ReleasePages(void* pages, size_t) { std::free(pages); }
#endif

void ReadyPictureDecoders() {
  // The first picture decoded would otherwise ready them, on whichever reading thread comes first.
  static const int ready = IMG_Init(IMG_INIT_PNG);
  if (!(ready & IMG_INIT_PNG)) SDL_Log("The PNG decoder is not ready: %s", IMG_GetError());
  // The surfaces of one pixel format share SDL's description of it, which the first of them makes and the last frees,
  // under a lock of SDL's that a thread sanitizer does not see. Those that pictures are decoded into and read in are
  // made here, before any thread reads one, and kept.
  static const bool described = [] {
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24}) SDL_AllocFormat(format);
    return true;
  }();
  (void)described;
}

bool StartVideo() {
  const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!chosen && SDL_getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  } else if (!chosen && SDL_getenv("DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (driver && std::string_view(driver) == "x11" && !SDL_getenv("DISPLAY")) return false;
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Left to itself SDL falls back to a driver that shows nothing.
  const std::string_view current = SDL_GetCurrentVideoDriver();
  if (chosen || (current != "offscreen" && current != "dummy")) return true;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return false;
}

void* LoadedLibrary([[maybe_unused]] Library library, [[maybe_unused]] std::initializer_list<const char*> settings) {
#if UNDERHOARD_SHARED_OBJECTS
  for (const char* setting : settings) {
    const char* chosen = SDL_getenv(setting);
    if (void* loaded = chosen ? dlopen(chosen, RTLD_LAZY | RTLD_NOLOAD) : nullptr) return loaded;
  }
  // The names that SDL loads them by, on desktops and on phones.
  static constexpr const char* kGlx[] = {"libGL.so.1", "libGL.so"};
  static constexpr const char* kEgl[] = {"libEGL.so.1", "libEGL.so"};
  static constexpr const char* kX11[] = {"libX11.so.6", "libX11.so"};
  for (const char* name : library == Library::kGlx ? kGlx : library == Library::kEgl ? kEgl : kX11) {
    if (void* loaded = dlopen(name, RTLD_LAZY | RTLD_NOLOAD)) return loaded;
  }
#endif
  return nullptr;
}

void* Symbol([[maybe_unused]] void* library, [[maybe_unused]] const char* name) {
#if UNDERHOARD_SHARED_OBJECTS
  if (library) return dlsym(library, name);
#endif
  return nullptr;
}

}  // namespace System
