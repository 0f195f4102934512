#include "platform/sdl/BackBuffer.h"

#include <array>
#include <string_view>

#include "platform/sdl/System.h"

namespace {

// The few GL window-system calls asked here, with the values they take, as the drivers define them. They are looked up
// only in a library that SDL has loaded already, so that a context of the other kind is never asked.
using Handle = void*;
using Xid = unsigned long;

constexpr int kGlxScreen = 0x800C, kGlxFbConfigId = 0x8013, kGlxVisualId = 0x800B, kGlxSwapMethod = 0x8060,
              kGlxSwapCopy = 0x8062, kGlxBackBufferAge = 0x20F4;
// What must be alike in a config that copies on a swap, for the window to look and draw just the same.
constexpr std::array kGlxAlike = {0x8011 /* render type */,
                                  0x8010 /* drawable type */,
                                  0x22 /* visual type */,
                                  5 /* double buffer */,
                                  6 /* stereo */,
                                  8 /* red */,
                                  9 /* green */,
                                  10 /* blue */,
                                  11 /* alpha */,
                                  2 /* buffer size */,
                                  100000 /* sample buffers */,
                                  100001 /* samples */,
                                  0x20 /* caveat */,
                                  0x20B2 /* sRGB */};
// The game draws no depth and no stencil, yet a window with no depth buffer at all may be drawn by another path of a
// software driver, whose filtered pixels differ by a level from those of the pictures it keeps. Of the configs that
// have one, that with the fewest bits of depth and stencil spares the most memory: a 900x1600 window's buffer of 24
// bits of depth and 8 of stencil takes 5.6 MB, one of 16 bits half that.
constexpr int kGlxDepth = 12, kGlxStencil = 13;
constexpr int kEglDraw = 0x3059, kEglExtensions = 0x3055, kEglSwapBehavior = 0x3093, kEglBufferPreserved = 0x3094,
              kEglBufferAge = 0x313D;

bool Names(const char* list, std::string_view name) {
  for (std::string_view rest = list ? list : ""; !rest.empty();) {
    const size_t end = std::min(rest.find(' '), rest.size());
    if (rest.substr(0, end) == name) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

template <class Function>
Function* Find(Handle library, const char* name) {
  return reinterpret_cast<Function*>(System::Symbol(library, name));
}

}  // namespace

struct BackBuffer::Calls {
  // GLX.
  Handle (*glxContext)() = nullptr;
  Handle (*glxDisplay)() = nullptr;
  Xid (*glxDrawable)() = nullptr;
  int (*glxQueryContext)(Handle, Handle, int, int*) = nullptr;
  void (*glxQueryDrawable)(Handle, Xid, int, unsigned*) = nullptr;
  const char* (*glxExtensions)(Handle, int) = nullptr;
  Handle* (*glxConfigs)(Handle, int, int*) = nullptr;
  int (*glxConfigValue)(Handle, Handle, int, int*) = nullptr;
  // EGL.
  Handle (*eglContext)() = nullptr;
  Handle (*eglDisplay)() = nullptr;
  Handle (*eglSurface)(int) = nullptr;
  const char* (*eglString)(Handle, int) = nullptr;
  unsigned (*eglQuerySurface)(Handle, Handle, int, int*) = nullptr;
  int (*xFree)(void*) = nullptr;

  Calls() {
    const Handle glx = System::LoadedLibrary(System::Library::kGlx, {"SDL_VIDEO_GL_DRIVER", "SDL_OPENGL_LIBRARY"});
    const Handle egl = System::LoadedLibrary(System::Library::kEgl, {"SDL_VIDEO_EGL_DRIVER"});
    glxContext = Find<Handle()>(glx, "glXGetCurrentContext");
    glxDisplay = Find<Handle()>(glx, "glXGetCurrentDisplay");
    glxDrawable = Find<Xid()>(glx, "glXGetCurrentDrawable");
    glxQueryContext = Find<int(Handle, Handle, int, int*)>(glx, "glXQueryContext");
    glxQueryDrawable = Find<void(Handle, Xid, int, unsigned*)>(glx, "glXQueryDrawable");
    glxExtensions = Find<const char*(Handle, int)>(glx, "glXQueryExtensionsString");
    glxConfigs = Find<Handle*(Handle, int, int*)>(glx, "glXGetFBConfigs");
    glxConfigValue = Find<int(Handle, Handle, int, int*)>(glx, "glXGetFBConfigAttrib");
    eglContext = Find<Handle()>(egl, "eglGetCurrentContext");
    eglDisplay = Find<Handle()>(egl, "eglGetCurrentDisplay");
    eglSurface = Find<Handle(int)>(egl, "eglGetCurrentSurface");
    eglString = Find<const char*(Handle, int)>(egl, "eglQueryString");
    eglQuerySurface = Find<unsigned(Handle, Handle, int, int*)>(egl, "eglQuerySurface");
    xFree = Find<int(void*)>(System::LoadedLibrary(System::Library::kX11, {}), "XFree");
  }

  bool IsGlx() const {
    return glxContext && glxDisplay && glxDrawable && glxQueryContext && glxQueryDrawable && glxExtensions &&
           glxConfigs && glxConfigValue && glxContext();
  }
  bool IsEgl() const { return eglContext && eglDisplay && eglSurface && eglString && eglQuerySurface && eglContext(); }

  int GlxScreen() const {
    int screen = 0;
    glxQueryContext(glxDisplay(), glxContext(), kGlxScreen, &screen);
    return screen;
  }
  const char* GlxExtensions() const { return glxExtensions(glxDisplay(), GlxScreen()); }
  // The config of the current drawable, and all of its screen's.
  Handle GlxConfig(Handle* configs, int count) const {
    unsigned id = 0;
    glxQueryDrawable(glxDisplay(), glxDrawable(), kGlxFbConfigId, &id);
    for (int config = 0; config < count; ++config) {
      if (int each = 0;
          glxConfigValue(glxDisplay(), configs[config], kGlxFbConfigId, &each) == 0 && unsigned(each) == id)
        return configs[config];
    }
    return nullptr;
  }
  int GlxValue(Handle config, int attribute) const {
    int value = 0;
    return glxConfigValue(glxDisplay(), config, attribute, &value) == 0 ? value : -1;
  }
  Handle* GlxConfigs(int& count) const { return glxConfigs(glxDisplay(), GlxScreen(), &count); }
  void Free(Handle* configs) const {
    if (configs && xFree) xFree(configs);
  }
};

BackBuffer BackBuffer::OfCurrentContext() {
  static const Calls calls;
  BackBuffer buffer;
  buffer.calls_ = &calls;
  if (calls.IsGlx()) {
    const char* extensions = calls.GlxExtensions();
    if (Names(extensions, "GLX_EXT_buffer_age")) {
      buffer.keeping_ = kAged;
    } else if (Names(extensions, "GLX_OML_swap_method")) {
      int count = 0;
      Handle* configs = calls.GlxConfigs(count);
      if (Handle config = configs ? calls.GlxConfig(configs, count) : nullptr;
          config && calls.GlxValue(config, kGlxSwapMethod) == kGlxSwapCopy)
        buffer.keeping_ = kCopied;
      calls.Free(configs);
    }
  } else if (calls.IsEgl()) {
    int behaviour = 0;
    if (Names(calls.eglString(calls.eglDisplay(), kEglExtensions), "EGL_EXT_buffer_age")) {
      buffer.keeping_ = kAged;
    } else if (calls.eglQuerySurface(calls.eglDisplay(), calls.eglSurface(kEglDraw), kEglSwapBehavior, &behaviour) &&
               behaviour == kEglBufferPreserved) {
      buffer.keeping_ = kCopied;
    }
  }
  return buffer;
}

int BackBuffer::FramesBehind() const {
  switch (keeping_) {
    case kUnknown: return 0;
    case kCopied: return 1;
    case kAged: break;
  }
  if (calls_->IsGlx()) {
    unsigned age = 0;
    calls_->glxQueryDrawable(calls_->glxDisplay(), calls_->glxDrawable(), kGlxBackBufferAge, &age);
    return int(age);
  }
  int age = 0;
  if (!calls_->IsEgl() ||
      !calls_->eglQuerySurface(calls_->eglDisplay(), calls_->eglSurface(kEglDraw), kEglBufferAge, &age))
    return 0;
  return age;
}

unsigned long BackBuffer::CopyingVisual() {
  // A GL context is what can be asked; the library stays loaded for the window that follows.
  if (SDL_GL_LoadLibrary(nullptr) != 0) return 0;
  const SdlPointer<SDL_Window, SDL_DestroyWindow> probe(
      SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  const SDL_GLContext context = probe ? SDL_GL_CreateContext(probe.get()) : nullptr;
  if (!context) return 0;
  const unsigned long visual = CopyingVisualOfCurrentContext();
  SDL_GL_MakeCurrent(probe.get(), nullptr);
  SDL_GL_DeleteContext(context);
  return visual;
}

unsigned long BackBuffer::CopyingVisualOfCurrentContext() {
  const BackBuffer buffer = OfCurrentContext();
  const Calls& calls = *buffer.calls_;
  if (buffer.keeping_ != kUnknown || !calls.IsGlx() || !Names(calls.GlxExtensions(), "GLX_OML_swap_method")) return 0;
  int count = 0;
  Handle* configs = calls.GlxConfigs(count);
  const Handle current = configs ? calls.GlxConfig(configs, count) : nullptr;
  unsigned long visual = 0;
  int leastBits = 0;
  for (int config = 0; current && config < count; ++config) {
    bool alike = calls.GlxValue(configs[config], kGlxSwapMethod) == kGlxSwapCopy &&
                 calls.GlxValue(configs[config], kGlxVisualId) > 0 && calls.GlxValue(configs[config], kGlxDepth) > 0;
    for (const int attribute : kGlxAlike)
      alike = alike && calls.GlxValue(configs[config], attribute) == calls.GlxValue(current, attribute);
    const int bits = calls.GlxValue(configs[config], kGlxDepth) + calls.GlxValue(configs[config], kGlxStencil);
    if (alike && (!visual || bits < leastBits)) {
      visual = calls.GlxValue(configs[config], kGlxVisualId);
      leastBits = bits;
    }
  }
  calls.Free(configs);
  return visual;
}
