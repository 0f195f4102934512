// Preloaded into the game by soak.py. Before each frame is presented it samples a row and a column through the middle
// of the screen; after each press it writes to $SOAK_ANSWERS how long it took until the first presented frame whose
// samples differ from the frame before the press in a good share of places, that is until a closing shows.
#define _GNU_SOURCE
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum { kMost = 4096 };

static FILE* out;
static Uint32 shown[kMost], drawn[kMost];
static int samples;
static double pressedAt = -1, slowestSample;
static int pressX, pressY;

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

static void Write(const char* line) {
  if (!out) {
    const char* file = getenv("SOAK_ANSWERS");
    out = file ? fopen(file, "w") : stderr;
    if (!out) return;
    setvbuf(out, NULL, _IOLBF, 0);
  }
  fputs(line, out);
}

// The middle row and the middle column of what is about to be presented.
static int Sample(SDL_Renderer* r, Uint32* into) {
  int w, h;
  if (SDL_GetRenderTarget(r) || SDL_GetRendererOutputSize(r, &w, &h) || w + h > kMost) return 0;
  SDL_Rect row = {0, h / 2, w, 1}, column = {w / 2, 0, 1, h};
  if (SDL_RenderReadPixels(r, &row, SDL_PIXELFORMAT_ARGB8888, into, w * 4)) return 0;
  if (SDL_RenderReadPixels(r, &column, SDL_PIXELFORMAT_ARGB8888, into + w, 4)) return 0;
  return w + h;
}

void SDL_RenderPresent(SDL_Renderer* r) {
  static void (*real)(SDL_Renderer*);
  if (!real) real = dlsym(RTLD_NEXT, "SDL_RenderPresent");
  const double began = Now();
  const int count = Sample(r, drawn);
  const double sampled = Now();
  if (sampled - began > slowestSample) slowestSample = sampled - began;
  real(r);
  const double at = Now();
  if (!count) return;
  if (pressedAt >= 0 && at - pressedAt > 2) {  // nothing that the press did showed on the middle lines
    char line[80];
    snprintf(line, sizeof line, "unanswered %d %d\n", pressX, pressY);
    Write(line);
    pressedAt = -1;
  }
  if (pressedAt >= 0 && count == samples) {
    int differ = 0;
    for (int i = 0; i < count; ++i) differ += drawn[i] != shown[i];
    if (differ * 5 >= count) {  // a fifth of the row and column: more than any animation beneath moves
      char line[160];
      snprintf(line, sizeof line, "answer %d %d %.2f %.2f %.2f\n", pressX, pressY, 1000 * (at - pressedAt),
               1000 * (sampled - began), 1000 * slowestSample);
      Write(line);
      pressedAt = -1;
    }
  }
  if (pressedAt < 0) memcpy(shown, drawn, sizeof(Uint32) * count), samples = count;
}

int SDL_PollEvent(SDL_Event* event) {
  static int (*real)(SDL_Event*);
  if (!real) real = dlsym(RTLD_NEXT, "SDL_PollEvent");
  const int got = real(event);
  if (got && event && event->type == SDL_MOUSEBUTTONDOWN) {
    pressedAt = Now(), pressX = event->button.x, pressY = event->button.y;
    char line[80];
    snprintf(line, sizeof line, "press %d %d\n", pressX, pressY);
    Write(line);
  }
  return got;
}
