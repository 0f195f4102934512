#include "platform/sdl/Batches.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

void Batches::Clear() {
  vertices.clear();
  batches.clear();
  drawn = 0;
  split = false;
}

void Batches::Add(const Batch& like, const SDL_Vertex* quad) {
  if (std::exchange(split, false) || batches.size() == drawn || batches.back().texture != like.texture ||
      batches.back().scissor != like.scissor || batches.back().solid != like.solid ||
      batches.back().version != like.version) {
    batches.push_back({like.texture, like.scissor, like.solid, like.version, static_cast<int>(vertices.size()), 0});
  }
  vertices.insert(vertices.end(), quad, quad + 6);
  batches.back().count += 6;
}

void Batches::Append(const Batches& from) {
  from.ForEachQuad([this](const Batch& batch, const SDL_Vertex* quad) { Add(batch, quad); });
}

Batches Batches::From(size_t batch) const {
  Batches from;
  if (batch >= batches.size()) return from;
  const int first = batches[batch].first;
  from.vertices.assign(vertices.begin() + first, vertices.end());
  from.batches.assign(batches.begin() + static_cast<std::ptrdiff_t>(batch), batches.end());
  for (Batch& each : from.batches) each.first -= first;
  return from;
}

Batches Batches::Before(size_t batch) const {
  Batches before = *this;
  before.drawn = 0;
  if (batch >= batches.size()) return before;
  before.vertices.resize(batches[batch].first);
  before.batches.resize(batch);
  return before;
}

namespace {

// Byte for byte: the vertices are plain floats and bytes, written whole. Two empty lists may hold no storage at all,
// and memcmp may not be handed a null pointer even for no bytes.
bool SameVertices(const std::vector<SDL_Vertex>& one, const std::vector<SDL_Vertex>& other) {
  return one.size() == other.size() &&
         (one.empty() || std::memcmp(one.data(), other.data(), one.size() * sizeof(SDL_Vertex)) == 0);
}

}  // namespace

bool Batches::IsAlike(const Batches& other) const {
  if (batches.size() != other.batches.size() || vertices.size() != other.vertices.size()) return false;
  for (size_t batch = 0; batch < batches.size(); ++batch) {
    Batch one = batches[batch];
    one.version = other.batches[batch].version;
    if (!(one == other.batches[batch])) return false;
  }
  return SameVertices(vertices, other.vertices);
}

bool Batches::BeginsWith(const Batches& other) const {
  if (other.batches.size() > batches.size() || other.vertices.size() > vertices.size() ||
      !std::equal(other.batches.begin(), other.batches.end(), batches.begin()))
    return false;
  return other.vertices.empty() ||
         std::memcmp(other.vertices.data(), vertices.data(), other.vertices.size() * sizeof(SDL_Vertex)) == 0;
}

bool Batches::ShowsTheSame(const Batches& other) const {
  if (vertices.size() != other.vertices.size()) return false;
  const auto shown = [](const Batches& of) {
    std::vector<const SDL_Texture*> textures;
    of.ForEachQuad([&](const Batch& batch, const SDL_Vertex*) { textures.push_back(batch.texture); });
    return textures;
  };
  for (size_t vertex = 0; vertex < vertices.size(); ++vertex) {
    const SDL_Vertex &one = vertices[vertex], &two = other.vertices[vertex];
    if (one.tex_coord.x != two.tex_coord.x || one.tex_coord.y != two.tex_coord.y || one.color.r != two.color.r ||
        one.color.g != two.color.g || one.color.b != two.color.b)
      return false;
  }
  return shown(*this) == shown(other);
}

bool Batches::operator==(const Batches& other) const {
  return batches == other.batches && SameVertices(vertices, other.vertices);
}

Box PixelBox(const Batch& batch, const SDL_Vertex* vertices, SDL_Rect screen) {
  float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
  for (int corner = 1; corner < 6; ++corner) {
    left = std::min(left, vertices[corner].position.x), right = std::max(right, vertices[corner].position.x);
    top = std::min(top, vertices[corner].position.y), bottom = std::max(bottom, vertices[corner].position.y);
  }
  return {std::max({int(std::floor(left)), batch.scissor[0], 0}), std::max({int(std::floor(top)), batch.scissor[1], 0}),
          std::min({int(std::ceil(right)), batch.scissor[0] + batch.scissor[2], screen.w}),
          std::min({int(std::ceil(bottom)), batch.scissor[1] + batch.scissor[3], screen.h})};
}

bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool CutsExactly(SDL_Renderer* renderer) { return !DrawsInSoftware(renderer); }

namespace {

// Scaled copies take at most so many bytes, and one that no frame drew for so many frames goes: long enough for what a
// screen hid to be copied again when it closes.
constexpr size_t kMostScaledBytes = 32 << 20;
constexpr int64_t kFramesScaledKeptUnused = 600;

// Covers smaller than this hide too little to be worth the looking; quads smaller than this are not cut.
constexpr int kLeastCover = 96 * 96, kLeastCut = 256 * 256;

int Area(const Box& box) { return std::max(0, box[2] - box[0]) * std::max(0, box[3] - box[1]); }

Box Overlap(const Box& one, const Box& other) {
  return {std::max(one[0], other[0]), std::max(one[1], other[1]), std::min(one[2], other[2]),
          std::min(one[3], other[3])};
}

// The pixels that a quad surely paints over, whatever lay there: an upright rectangle of two triangles, opaque in
// all it reads. Empty if it is not such a quad.
Box CoverOf(const Batch& batch, const SDL_Vertex* vertices, SDL_Rect screen, const BatchDrawer::IsOpaque& isOpaque) {
  const SDL_FPoint first = vertices[0].position, opposite = vertices[2].position;
  const float left = std::min(first.x, opposite.x), right = std::max(first.x, opposite.x);
  const float top = std::min(first.y, opposite.y), bottom = std::max(first.y, opposite.y);
  if (left == right || top == bottom) return {};
  float uLeft = 1, uRight = 0, vTop = 1, vBottom = 0;
  for (int corner = 0; corner < 6; ++corner) {
    const SDL_Vertex& vertex = vertices[corner];
    if ((vertex.position.x != left && vertex.position.x != right) ||
        (vertex.position.y != top && vertex.position.y != bottom) || vertex.color.a != 255) {
      return {};
    }
    uLeft = std::min(uLeft, vertex.tex_coord.x), uRight = std::max(uRight, vertex.tex_coord.x);
    vTop = std::min(vTop, vertex.tex_coord.y), vBottom = std::max(vBottom, vertex.tex_coord.y);
  }
  // Two triangles that share the diagonal from the first corner to the third, and one corner each on either side.
  const SDL_FPoint second = vertices[1].position, fourth = vertices[5].position;
  const auto same = [](SDL_FPoint a, SDL_FPoint b) { return a.x == b.x && a.y == b.y; };
  if (!same(vertices[3].position, first) || !same(vertices[4].position, opposite) || same(second, fourth) ||
      same(second, first) || same(second, opposite) || same(fourth, first) || same(fourth, opposite)) {
    return {};
  }
  if (!batch.solid && !(isOpaque && isOpaque(batch.texture, {uLeft, vTop, uRight - uLeft, vBottom - vTop}))) return {};
  // A pixel is painted when its middle lies inside; these lie inside whole.
  const Box inside{int(std::ceil(left)), int(std::ceil(top)), int(std::floor(right)), int(std::floor(bottom))};
  return Overlap(inside, {std::max(batch.scissor[0], 0), std::max(batch.scissor[1], 0),
                          std::min(batch.scissor[0] + batch.scissor[2], screen.w),
                          std::min(batch.scissor[1] + batch.scissor[3], screen.h)});
}

}  // namespace

std::optional<Batches> BatchDrawer::Visible(const Batches& batches, const Batches& over) const {
  struct Cover {
    int quad;
    Box box;
  };
  std::vector<Cover> covers;
  const auto each = [](const Batches& of, auto&& with) {
    int quad = 0;
    for (size_t batch = of.drawn; batch < of.batches.size(); ++batch) {
      const Batch& in = of.batches[batch];
      for (int corner = 0; corner < in.count; corner += 6) with(in, &of.vertices[in.first + corner], quad++);
    }
  };
  const auto findCovers = [&](const Batch& batch, const SDL_Vertex* vertices, int quad) {
    const Box box = CoverOf(batch, vertices, screen_, isOpaque_);
    // The first hides nothing: no quad comes before it.
    if (quad > 0 && Area(box) >= kLeastCover) covers.push_back({quad, box});
  };
  each(batches, findCovers);
  each(over, [&](const Batch& batch, const SDL_Vertex* vertices, int) {
    findCovers(batch, vertices, std::numeric_limits<int>::max());
  });
  if (covers.empty()) return std::nullopt;

  Batches visible;
  bool leftOut = false;
  size_t after = 0;  // The first cover drawn after the quad.
  each(batches, [&](const Batch& batch, const SDL_Vertex* vertices, int quad) {
    while (after < covers.size() && covers[after].quad <= quad) ++after;
    const Box box = PixelBox(batch, vertices, screen_);
    const int area = Area(box);
    if (area == 0) return;  // It paints nothing.
    const Cover* most = nullptr;
    int mostHidden = 0;
    for (size_t cover = after; cover < covers.size(); ++cover) {
      const int hidden = Area(Overlap(box, covers[cover].box));
      if (hidden == area) {
        leftOut = true;
        return;
      }
      if (hidden > mostHidden) most = &covers[cover], mostHidden = hidden;
    }
    // A rectangle of one colour, drawn without a picture, is cut exactly by any clip.
    if (!most || (!cuts_ && batch.texture) || area < kLeastCut || mostHidden < area / 4)
      return visible.Add(batch, vertices);
    // What lies above the cover, below it, and to its left and right, each clipped to itself.
    leftOut = true;
    const Box& cover = most->box;
    const Box parts[] = {{box[0], box[1], box[2], std::min(box[3], cover[1])},
                         {box[0], std::max(box[1], cover[3]), box[2], box[3]},
                         {box[0], std::max(box[1], cover[1]), std::min(box[2], cover[0]), std::min(box[3], cover[3])},
                         {std::max(box[0], cover[2]), std::max(box[1], cover[1]), box[2], std::min(box[3], cover[3])}};
    for (const Box& part : parts) {
      if (Area(part) == 0) continue;
      Batch cut = batch;
      cut.scissor = {part[0], part[1], part[2] - part[0], part[3] - part[1]};
      visible.Add(cut, vertices);
    }
  });
  if (!leftOut) return std::nullopt;
  return visible;
}

namespace {

// Where the renderer draws with a GL driver that draws on the processor, as Mesa's do where there is no GPU, the GL
// call that waits until what was drawn is done; else none.
void (*FinishOfSoftwareGl(SDL_Renderer* renderer))() {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
    return nullptr;
  constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER
  const auto name = reinterpret_cast<const unsigned char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* driver = name ? reinterpret_cast<const char*>(name(kRendererName)) : nullptr;
  if (!driver ||
      !(std::strstr(driver, "llvmpipe") || std::strstr(driver, "softpipe") || std::strstr(driver, "Software")))
    return nullptr;
  return reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

}  // namespace

BatchDrawer::BatchDrawer(SDL_Renderer* renderer, IsOpaque isOpaque)
    : renderer_(renderer), isOpaque_(std::move(isOpaque)), finish_(FinishOfSoftwareGl(renderer)) {}

void BatchDrawer::BeginFrame() {
  SDL_GetRendererOutputSize(renderer_, &screen_.w, &screen_.h);
  windowPixels_ = nullptr;
  if (SDL_Window* const window = clipsUpright_ ? SDL_RenderGetWindow(renderer_) : nullptr) {
    SDL_Surface* const surface = SDL_GetWindowSurface(window);
    const bool blendable = surface && (surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                                       surface->format->format == SDL_PIXELFORMAT_ARGB8888);
    if (blendable && surface->w == screen_.w && surface->h == screen_.h) windowPixels_ = surface;
  }
  cost_ = {};
  if (++frames_ % kFramesScaledKeptUnused == 0) {
    std::erase_if(scaledCopies_, [this](const auto& each) {
      const bool unused = each.second.used < frames_ - kFramesScaledKeptUnused;
      if (unused && each.second.picture) scaledBytes_ -= size_t(each.first.width) * each.first.height * 4;
      return unused;
    });
  }
}

void BatchDrawer::Clear(SDL_Rect place, SDL_Color colour) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (place.x == 0 && place.y == 0 && place.w == screen_.w && place.h == screen_.h) {
    SDL_RenderClear(renderer_);
  } else {
    SDL_RenderFillRect(renderer_, &place);
  }
}

void BatchDrawer::Draw(Batches& batches) {
  // A layer's picture is see-through, and covers nothing.
  if (batches.drawn == 0 && !batches.BeginCovered()) Clear(screen_);
  DrawOver(batches);
}

void BatchDrawer::DrawOver(Batches& batches) {
  if (const std::optional<Batches> visible = leavesOut_ ? Visible(batches) : std::nullopt) {
    DrawEach(*visible, 0);
  } else {
    DrawEach(batches, batches.drawn);
  }
  batches.drawn = batches.batches.size();
}

namespace {

// An upright quad, from whichever corner it is laid down, as its top left and bottom right corners with their texture
// coordinates; none for a quad that is turned, mirrored across its diagonal or of more than one colour.
std::optional<std::pair<SDL_Vertex, SDL_Vertex>> Upright(const SDL_Vertex* quad) {
  const auto same = [](const SDL_Vertex& one, const SDL_Vertex& other) {
    return std::memcmp(&one, &other, sizeof(SDL_Vertex)) == 0;
  };
  if (!same(quad[0], quad[3]) || !same(quad[2], quad[4])) return std::nullopt;
  const SDL_Vertex corners[] = {quad[0], quad[1], quad[2], quad[5]};
  SDL_Vertex first = corners[0], last = corners[0];
  for (const SDL_Vertex& corner : corners) {
    if (corner.position.x < first.position.x)
      first.position.x = corner.position.x, first.tex_coord.x = corner.tex_coord.x;
    if (corner.position.y < first.position.y)
      first.position.y = corner.position.y, first.tex_coord.y = corner.tex_coord.y;
    if (corner.position.x > last.position.x) last.position.x = corner.position.x, last.tex_coord.x = corner.tex_coord.x;
    if (corner.position.y > last.position.y) last.position.y = corner.position.y, last.tex_coord.y = corner.tex_coord.y;
  }
  if (!(first.position.x < last.position.x && first.position.y < last.position.y)) return std::nullopt;
  for (const SDL_Vertex& corner : corners) {
    const bool left = corner.position.x == first.position.x, top = corner.position.y == first.position.y;
    if ((!left && corner.position.x != last.position.x) || (!top && corner.position.y != last.position.y) ||
        corner.tex_coord.x != (left ? first : last).tex_coord.x ||
        corner.tex_coord.y != (top ? first : last).tex_coord.y ||
        std::memcmp(&corner.color, &first.color, sizeof(SDL_Color)) != 0) {
      return std::nullopt;
    }
  }
  return std::pair{first, last};
}

// An upright quad laid down from its top left and cut to `clip`, added to `into`; nothing if it lies outside. Any other
// quad is added as it is.
void AddClipped(const SDL_Vertex* quad, const SDL_Rect& clip, std::vector<SDL_Vertex>& into) {
  const auto corners = Upright(quad);
  if (!corners) {
    into.insert(into.end(), quad, quad + 6);
    return;
  }
  const float left = clip.x, top = clip.y, right = clip.x + clip.w, bottom = clip.y + clip.h;
  const SDL_FPoint from = corners->first.position, to = corners->second.position;
  const SDL_FPoint uvFrom = corners->first.tex_coord, uvTo = corners->second.tex_coord;
  const float x0 = std::max(from.x, left), x1 = std::min(to.x, right);
  const float y0 = std::max(from.y, top), y1 = std::min(to.y, bottom);
  if (x0 >= x1 || y0 >= y1) return;
  const auto u = [&](float x) {
    return x == from.x ? uvFrom.x
           : x == to.x ? uvTo.x
                       : uvFrom.x + (uvTo.x - uvFrom.x) * ((x - from.x) / (to.x - from.x));
  };
  const auto v = [&](float y) {
    return y == from.y ? uvFrom.y
           : y == to.y ? uvTo.y
                       : uvFrom.y + (uvTo.y - uvFrom.y) * ((y - from.y) / (to.y - from.y));
  };
  // SDL cuts its corner and its size each to a whole pixel, so that two quads that meet may leave a pixel between
  // them: it is laid over the pixels whose middles it covers, as a GPU draws it. A filled rectangle is never less
  // than a pixel wide, a copy may be none: one that covers no middle is left out.
  const float l = std::ceil(x0 - 0.5f), t = std::ceil(y0 - 0.5f), r = std::ceil(x1 - 0.5f), b = std::ceil(y1 - 0.5f);
  if (l >= r || t >= b) return;
  const SDL_Color colour = quad[0].color;
  const SDL_Vertex topLeft{{l, t}, colour, {u(x0), v(y0)}}, topRight{{r, t}, colour, {u(x1), v(y0)}},
      bottomRight{{r, b}, colour, {u(x1), v(y1)}}, bottomLeft{{l, b}, colour, {u(x0), v(y1)}};
  into.insert(into.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

// Blends a rectangle of one colour into a picture of 32 bits a pixel, to the very pixels that SDL's software renderer
// gives it, in a quarter of the time: a channel's new value follows from its old value alone, so one table of 256 does
// for each channel.
void BlendFill(SDL_Surface* surface, const SDL_Rect& place, SDL_Color colour) {
  const unsigned alpha = colour.a, rest = 255 - alpha;
  const bool hasAlpha = surface->format->format == SDL_PIXELFORMAT_ARGB8888;
  const unsigned added[] = {colour.b * alpha / 255, colour.g * alpha / 255, colour.r * alpha / 255,
                            hasAlpha ? alpha : 0};
  std::array<std::array<uint32_t, 256>, 4> blended;
  for (int channel = 0; channel < 4; ++channel) {
    for (unsigned was = 0; was < 256; ++was) {
      blended[channel][was] = channel < 3 || hasAlpha ? (rest * was / 255 + added[channel]) << (8 * channel) : 0;
    }
  }
  for (int y = place.y; y < place.y + place.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + size_t(y) * surface->pitch);
    for (uint32_t* pixel = row + place.x; pixel < row + place.x + place.w; ++pixel) {
      const uint32_t was = *pixel;
      *pixel =
          blended[0][was & 0xff] | blended[1][was >> 8 & 0xff] | blended[2][was >> 16 & 0xff] | blended[3][was >> 24];
    }
  }
}

// A turned picture as a turned copy of a part of its texture, for a renderer whose triangles are not to be trusted.
struct TurnedCopy {
  SDL_Rect source;
  SDL_FRect place;  // Before it is turned round its middle.
  double degrees;   // Clockwise.
  SDL_RendererFlip flip;
  SDL_Color colour;
};

// A quad of one colour that is a rectangle turned by some angle, the texture's width along its first edge and its
// height along the next; none for any other.
std::optional<TurnedCopy> AsTurnedCopy(const SDL_Vertex* quad, SDL_Texture* texture) {
  const auto same = [](const SDL_Vertex& one, const SDL_Vertex& other) {
    return std::memcmp(&one, &other, sizeof(SDL_Vertex)) == 0;
  };
  if (!same(quad[0], quad[3]) || !same(quad[2], quad[4])) return std::nullopt;
  const SDL_Vertex &first = quad[0], &along = quad[1], &opposite = quad[2], &across = quad[5];
  for (const SDL_Vertex* corner : {&along, &opposite, &across}) {
    if (std::memcmp(&corner->color, &first.color, sizeof(SDL_Color)) != 0) return std::nullopt;
  }
  const SDL_FPoint edge{along.position.x - first.position.x, along.position.y - first.position.y};
  const SDL_FPoint next{across.position.x - first.position.x, across.position.y - first.position.y};
  const float length = std::hypot(edge.x, edge.y), width = std::hypot(next.x, next.y);
  constexpr float kNear = 0.01f;
  if (length < 1 || width < 1 || std::abs(edge.x * next.x + edge.y * next.y) > kNear * length * width ||
      std::abs(first.position.x + edge.x + next.x - opposite.position.x) > kNear * length ||
      std::abs(first.position.y + edge.y + next.y - opposite.position.y) > kNear * width ||
      along.tex_coord.y != first.tex_coord.y || across.tex_coord.x != first.tex_coord.x ||
      opposite.tex_coord.x != along.tex_coord.x || opposite.tex_coord.y != across.tex_coord.y) {
    return std::nullopt;
  }
  int textureWidth = 0, textureHeight = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0) return std::nullopt;
  const float u0 = std::min(first.tex_coord.x, along.tex_coord.x), u1 = std::max(first.tex_coord.x, along.tex_coord.x);
  const float v0 = std::min(first.tex_coord.y, across.tex_coord.y),
              v1 = std::max(first.tex_coord.y, across.tex_coord.y);
  const int left = static_cast<int>(std::lround(u0 * textureWidth)),
            top = static_cast<int>(std::lround(v0 * textureHeight));
  const SDL_Rect source{left, top, static_cast<int>(std::lround(u1 * textureWidth)) - left,
                        static_cast<int>(std::lround(v1 * textureHeight)) - top};
  if (source.w <= 0 || source.h <= 0) return std::nullopt;
  // Unturned, the texture's width runs to the right and its height down; a next edge that runs the other way round
  // mirrors it, as does a texture read backwards.
  const bool mirrored = edge.x * next.y - edge.y * next.x < 0;
  const bool backwards = along.tex_coord.x < first.tex_coord.x,
             upwards = (across.tex_coord.y < first.tex_coord.y) != mirrored;
  const SDL_FPoint middle{(first.position.x + opposite.position.x) / 2, (first.position.y + opposite.position.y) / 2};
  return TurnedCopy{
      source,
      {middle.x - length / 2, middle.y - width / 2, length, width},
      std::atan2(edge.y, edge.x) * 180 / 3.14159265358979323846,
      static_cast<SDL_RendererFlip>((backwards ? SDL_FLIP_HORIZONTAL : 0) | (upwards ? SDL_FLIP_VERTICAL : 0)),
      first.color};
}

}  // namespace

namespace {

// The colour at a point of a texture of RGBA32 texels, filtered from the four texels round it with their colours
// weighted by their cover, and tinted, as ARGB8888; `u` and `v` are in 1/65536 of a texel, half a texel less.
uint32_t FilteredTexel(const uint8_t* texels, int pitch, int width, int height, int64_t u, int64_t v, SDL_Color tint) {
  const int left = int(u >> 16), top = int(v >> 16), across = int(u >> 8 & 0xff), down = int(v >> 8 & 0xff);
  const int l = std::clamp(left, 0, width - 1), r = std::clamp(left + 1, 0, width - 1);
  const auto* upper = reinterpret_cast<const uint32_t*>(texels + size_t(std::clamp(top, 0, height - 1)) * pitch);
  const auto* lower = reinterpret_cast<const uint32_t*>(texels + size_t(std::clamp(top + 1, 0, height - 1)) * pitch);
  // Red in the lowest byte, cover in the highest.
  const uint32_t corners[] = {upper[l], upper[r], lower[l], lower[r]};
  if (((corners[0] | corners[1] | corners[2] | corners[3]) >> 24) == 0) return 0;
  // Weights of a sum of 256.
  const uint32_t both = uint32_t(across * down) >> 8;
  const uint32_t weights[] = {256 - across - down + both, across - both, down - both, both};
  uint32_t red, green, blue, cover;
  if (((corners[0] & corners[1] & corners[2] & corners[3]) >> 24) == 0xff) {
    // Opaque: red and blue, and green, each in two lanes of 16 bits at once.
    uint32_t redBlue = 0, green16 = 0;
    for (int corner = 0; corner < 4; ++corner) {
      redBlue += (corners[corner] & 0xff00ff) * weights[corner];
      green16 += (corners[corner] >> 8 & 0xff) * weights[corner];
    }
    red = redBlue >> 8 & 0xff, blue = redBlue >> 24, green = green16 >> 8, cover = 0xff;
  } else {
    uint64_t sums[3] = {};
    uint32_t weight = 0;
    cover = 0;
    for (int corner = 0; corner < 4; ++corner) {
      const uint32_t texel = corners[corner];
      weight = weights[corner] * (texel >> 24);
      cover += weight;
      sums[0] += weight * (texel & 0xff), sums[1] += weight * (texel >> 8 & 0xff),
          sums[2] += weight * (texel >> 16 & 0xff);
    }
    if (cover < 256) return 0;  // Clear.
    // The colours divided by the cover, by a multiple of its inverse: one division in place of three.
    const uint64_t inverse = (uint64_t{1} << 40) / cover, half = uint64_t{1} << 39;
    red = uint32_t((sums[0] * inverse + half) >> 40), green = uint32_t((sums[1] * inverse + half) >> 40),
    blue = uint32_t((sums[2] * inverse + half) >> 40), cover >>= 8;
  }
  if ((tint.r & tint.g & tint.b & tint.a) != 0xff) {
    red = (red * tint.r + 127) / 255, green = (green * tint.g + 127) / 255, blue = (blue * tint.b + 127) / 255;
    cover = (cover * tint.a + 127) / 255;
  }
  return cover << 24 | red << 16 | green << 8 | blue;
}

}  // namespace

size_t BatchDrawer::ScaledHash::operator()(const Scaled& scaled) const {
  const uint64_t rect = uint64_t(uint16_t(scaled.source[0])) << 48 | uint64_t(uint16_t(scaled.source[1])) << 32 |
                        uint64_t(uint16_t(scaled.source[2])) << 16 | uint16_t(scaled.source[3]);
  return std::hash<uint64_t>{}(rect ^ reinterpret_cast<uintptr_t>(scaled.texture) * 0x9e3779b97f4a7c15 ^
                               (uint64_t(uint32_t(scaled.width)) << 32 | uint32_t(scaled.height)) * 31 ^ scaled.format);
}

void BatchDrawer::ForgetScaledCopies() {
  scaledCopies_.clear();
  scaledBytes_ = 0;
}

// The part `source` of the texture scaled to `width` by `height` alone, in `format`, as SDL's software renderer scales
// it before it blends, tints or turns it; made the second time it is asked for, since the first may be a moment of a
// change in size. None where it is not kept.
SDL_Texture* BatchDrawer::ScaledCopyOf(SDL_Texture* texture, const SDL_Rect& source, int width, int height,
                                       Uint32 format, const SDL_Rect& clip, bool now) {
  SDL_ScaleMode mode;
  if (source.w <= 0 || source.h <= 0 || width <= 0 || height <= 0 || SDL_GetTextureScaleMode(texture, &mode) != 0 ||
      mode != SDL_ScaleModeLinear)
    return nullptr;
  const auto [found, first] = scaledCopies_.try_emplace(
      {texture, {source.x, source.y, source.w, source.h}, width, height, format}, ScaledCopy{{}, frames_});
  ScaledCopy& copy = found->second;
  copy.used = frames_;
  if (first && !now) return nullptr;
  if (copy.picture) return copy.picture.get();
  const size_t bytes = size_t(width) * height * 4;
  // Room is made by letting go of those drawn least lately, but none that this frame drew.
  while (scaledBytes_ + bytes > kMostScaledBytes) {
    auto oldest = scaledCopies_.end();
    for (auto each = scaledCopies_.begin(); each != scaledCopies_.end(); ++each) {
      if (each->second.picture && each->second.used < frames_ &&
          (oldest == scaledCopies_.end() || each->second.used < oldest->second.used))
        oldest = each;
    }
    if (oldest == scaledCopies_.end()) return nullptr;
    scaledBytes_ -= size_t(oldest->first.width) * oldest->first.height * 4;
    scaledCopies_.erase(oldest);
  }
  copy.picture.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height));
  // Filtered as its picture is, where it is turned.
  if (copy.picture) SDL_SetTextureScaleMode(copy.picture.get(), mode);
  SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
  SDL_BlendMode blend;
  Uint8 red, green, blue, alpha;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_GetTextureColorMod(texture, &red, &green, &blue);
  SDL_GetTextureAlphaMod(texture, &alpha);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const bool made = copy.picture && SDL_SetRenderTarget(renderer_, copy.picture.get()) == 0 &&
                    SDL_RenderCopy(renderer_, texture, &source, nullptr) == 0;
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, red, green, blue);
  SDL_SetTextureAlphaMod(texture, alpha);
  if (!made) {
    scaledCopies_.erase(found);
    return nullptr;
  }
  scaledBytes_ += bytes;
  return copy.picture.get();
}

// The quad as SDL's software renderer takes it: its corners from the top left, clockwise, then the top left and the
// bottom right again, of one colour. It copies from the whole texels that the texture coordinates fall in, to the
// whole pixels from the top left corner over the quad's size, each cut to a whole number.
std::optional<std::pair<SDL_Rect, SDL_Rect>> BatchDrawer::ScaledPlace(const SDL_Vertex* quad, SDL_Texture* texture,
                                                                      Uint32& format) const {
  const SDL_FPoint from = quad[0].position, to = quad[2].position;
  const SDL_FPoint uvFrom = quad[0].tex_coord, uvTo = quad[2].tex_coord;
  int width, height;
  if (uvFrom.x >= uvTo.x || uvFrom.y >= uvTo.y || SDL_QueryTexture(texture, &format, nullptr, &width, &height) != 0)
    return std::nullopt;
  SDL_Rect source{int(uvFrom.x * width), int(uvFrom.y * height), 0, 0};
  source.w = int(uvTo.x * width) - source.x, source.h = int(uvTo.y * height) - source.y;
  const SDL_Rect place{int(from.x), int(from.y), int(to.x - from.x), int(to.y - from.y)};
  if (source.w == place.w && source.h == place.h) return std::nullopt;
  return std::pair{source, place};
}

bool BatchDrawer::MakeScaledCopy(const Batches& batches, double pixels) {
  if (!copiesScaled_ || !clipsUpright_) return false;
  bool made = false;
  std::vector<SDL_Vertex> laid;
  for (const Batch& batch : batches.batches) {
    if (!batch.texture) continue;
    const SDL_Rect onScreen{std::max(batch.scissor[0], 0), std::max(batch.scissor[1], 0),
                            std::min(batch.scissor[0] + batch.scissor[2], screen_.w) - std::max(batch.scissor[0], 0),
                            std::min(batch.scissor[1] + batch.scissor[3], screen_.h) - std::max(batch.scissor[1], 0)};
    const SDL_Rect scissor{batch.scissor[0], batch.scissor[1], batch.scissor[2], batch.scissor[3]};
    const SDL_Vertex* vertices = &batches.vertices[batch.first];
    for (int quad = 0; quad + 6 <= batch.count; quad += 6) {
      if (!Upright(vertices + quad)) continue;
      laid.clear();
      AddClipped(vertices + quad, onScreen, laid);
      Uint32 format;
      const auto scaled = laid.size() == 6 ? ScaledPlace(laid.data(), batch.texture, format) : std::nullopt;
      if (!scaled || double(scaled->second.w) * scaled->second.h < pixels) continue;
      const auto [source, place] = *scaled;
      const auto known =
          scaledCopies_.find({batch.texture, {source.x, source.y, source.w, source.h}, place.w, place.h, format});
      // One foreseen is kept while it is; those made ahead take half the room at most, and let none go.
      if (known != scaledCopies_.end() && known->second.picture) {
        known->second.used = frames_;
        continue;
      }
      if (made || scaledBytes_ + size_t(place.w) * place.h * 4 > kMostScaledBytes / 2) continue;
      made = ScaledCopyOf(batch.texture, source, place.w, place.h, format, scissor, true) != nullptr;
    }
  }
  return made;
}

bool BatchDrawer::DrawScaledCopy(const SDL_Vertex* quad, SDL_Texture* texture, bool solid, const SDL_Rect& clip) {
  Uint32 format;
  const auto scaled = ScaledPlace(quad, texture, format);
  if (!scaled) return false;
  const auto [source, place] = *scaled;
  SDL_Texture* const picture = ScaledCopyOf(texture, source, place.w, place.h, format, clip);
  if (!picture) return false;
  SDL_BlendMode blend;
  SDL_GetTextureBlendMode(texture, &blend);
  const SDL_Color colour = quad[0].color;
  SDL_SetTextureBlendMode(picture, solid ? SDL_BLENDMODE_NONE : blend);
  SDL_SetTextureColorMod(picture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(picture, colour.a);
  SDL_RenderCopy(renderer_, picture, nullptr, &place);
  ++cost_.copiedScaled;
  return true;
}

// Each pixel whose middle the quad covers takes the texels round the point of the texture that falls there, filtered
// with their colours weighted by their cover, tinted, and is blended over what lies there; pixels outside it are left
// as they are. It is drawn a band of rows at a time through a picture that is as wide as the quad and a band high.
bool BatchDrawer::DrawTurned(const SDL_Vertex* quad, SDL_Texture* texture, const SDL_Rect& clip) {
  const SDL_Vertex &first = quad[0], &along = quad[1], &opposite = quad[2], &across = quad[5];
  if (std::memcmp(&quad[0], &quad[3], sizeof(SDL_Vertex)) != 0 ||
      std::memcmp(&quad[2], &quad[4], sizeof(SDL_Vertex)) != 0)
    return false;
  for (const SDL_Vertex* corner : {&along, &opposite, &across}) {
    if (std::memcmp(&corner->color, &first.color, sizeof(SDL_Color)) != 0) return false;
  }
  // A parallelogram, over which the texture lies evenly: the fourth corner follows from the other three.
  const double ex = along.position.x - first.position.x, ey = along.position.y - first.position.y;
  const double nx = across.position.x - first.position.x, ny = across.position.y - first.position.y;
  const double du1 = along.tex_coord.x - first.tex_coord.x, dv1 = along.tex_coord.y - first.tex_coord.y;
  const double du2 = across.tex_coord.x - first.tex_coord.x, dv2 = across.tex_coord.y - first.tex_coord.y;
  const double area = ex * ny - ey * nx;
  constexpr double kNearPixel = 0.01, kNearTexture = 1e-5;
  if (std::abs(area) < 1 || std::abs(first.position.x + ex + nx - opposite.position.x) > kNearPixel ||
      std::abs(first.position.y + ey + ny - opposite.position.y) > kNearPixel ||
      std::abs(first.tex_coord.x + du1 + du2 - opposite.tex_coord.x) > kNearTexture ||
      std::abs(first.tex_coord.y + dv1 + dv2 - opposite.tex_coord.y) > kNearTexture)
    return false;
  Uint32 format;
  int width, height;
  if (SDL_QueryTexture(texture, &format, nullptr, &width, &height) != 0 || format != SDL_PIXELFORMAT_RGBA32)
    return false;
  float left = first.position.x, right = left, top = first.position.y, bottom = top;
  for (const SDL_Vertex* corner : {&along, &opposite, &across}) {
    left = std::min(left, corner->position.x), right = std::max(right, corner->position.x);
    top = std::min(top, corner->position.y), bottom = std::max(bottom, corner->position.y);
  }
  const int x0 = std::max(int(std::floor(left)), clip.x), x1 = std::min(int(std::ceil(right)), clip.x + clip.w);
  const int y0 = std::max(int(std::floor(top)), clip.y), y1 = std::min(int(std::ceil(bottom)), clip.y + clip.h);
  if (x0 >= x1 || y0 >= y1) return true;
  void* locked;
  int pitch;
  if (SDL_LockTexture(texture, nullptr, &locked, &pitch) != 0) return false;
  const auto* texels = static_cast<const uint8_t*>(locked);
  // From a pixel's middle to its share along each edge, and to its place in texels, less half a texel to the middle
  // of the texels filtered.
  const double sx = ny / area, sy = -nx / area, tx = -ey / area, ty = ex / area;
  const auto shares = [&](double x, double y) {
    const double dx = x - first.position.x, dy = y - first.position.y;
    return std::pair{dx * sx + dy * sy, dx * tx + dy * ty};
  };
  const auto texelsAt = [&](double s, double t) {
    return std::pair{(first.tex_coord.x + s * du1 + t * du2) * width - 0.5,
                     (first.tex_coord.y + s * dv1 + t * dv2) * height - 0.5};
  };
  const SDL_Color tint = first.color;
  constexpr double kShare = double(int64_t{1} << 32), kTexel = 1 << 16;
  const int64_t sStep = std::llround(sx * kShare), tStep = std::llround(tx * kShare);
  const int64_t uStep = std::llround((sx * du1 + tx * du2) * width * kTexel),
                vStep = std::llround((sx * dv1 + tx * dv2) * height * kTexel);
  const int bandWidth = x1 - x0, bandHeight = std::min(y1 - y0, kTurnedBand);
  if (turnedWidth_ < bandWidth || turnedHeight_ < bandHeight) {
    turnedWidth_ = std::max(turnedWidth_, bandWidth), turnedHeight_ = std::max(turnedHeight_, bandHeight);
    turned_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, turnedWidth_,
                                    turnedHeight_));
    if (turned_) SDL_SetTextureBlendMode(turned_.get(), SDL_BLENDMODE_BLEND);
  }
  if (!turned_) {
    SDL_UnlockTexture(texture);
    return false;
  }
  for (int bandTop = y0; bandTop < y1; bandTop += kTurnedBand) {
    const int rows = std::min(kTurnedBand, y1 - bandTop);
    const SDL_Rect band{0, 0, bandWidth, rows};
    void* into;
    int intoPitch;
    if (SDL_LockTexture(turned_.get(), &band, &into, &intoPitch) != 0) break;
    for (int row = 0; row < rows; ++row) {
      auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(into) + size_t(row) * intoPitch);
      const auto [s0, t0] = shares(x0 + 0.5, bandTop + row + 0.5);
      const auto [u0, v0] = texelsAt(s0, t0);
      // In fixed point: the shares in 1/2^32 of an edge, the texels in 1/2^16 of one.
      int64_t s = std::llround(s0 * kShare), t = std::llround(t0 * kShare);
      int64_t u = std::llround(u0 * kTexel), v = std::llround(v0 * kTexel);
      for (int column = 0; column < bandWidth; ++column, s += sStep, t += tStep, u += uStep, v += vStep) {
        out[column] = uint64_t(s) < uint64_t(kShare) && uint64_t(t) < uint64_t(kShare)
                          ? FilteredTexel(texels, pitch, width, height, u, v, tint)
                          : 0;
      }
    }
    SDL_UnlockTexture(turned_.get());
    const SDL_Rect place{x0, bandTop, bandWidth, rows};
    SDL_RenderCopy(renderer_, turned_.get(), &band, &place);
  }
  SDL_UnlockTexture(texture);
  return true;
}

const Batches& BatchDrawer::Grouped(const Batches& batches, size_t from) {
  // Looking further back finds little more.
  constexpr size_t kGroupsLookedBack = 48;
  struct Group {
    Box box;                 // Round the pixels of all in it.
    std::vector<Box> boxes;  // Round those of each.
    std::vector<size_t> batches;
  };
  std::vector<Group> groups;
  for (size_t each = from; each < batches.batches.size(); ++each) {
    const Batch& batch = batches.batches[each];
    Box box{screen_.w, screen_.h, 0, 0};
    for (int quad = 0; quad + 6 <= batch.count; quad += 6) {
      const Box part = PixelBox(batch, &batches.vertices[batch.first + quad], screen_);
      if (part[0] >= part[2] || part[1] >= part[3]) continue;
      box = {std::min(box[0], part[0]), std::min(box[1], part[1]), std::max(box[2], part[2]),
             std::max(box[3], part[3])};
    }
    const auto meets = [&box](const Box& other) {
      return box[0] < other[2] && other[0] < box[2] && box[1] < other[3] && other[1] < box[3];
    };
    const auto touches = [&](const Group& group) {
      return meets(group.box) && std::ranges::any_of(group.boxes, meets);
    };
    Group* into = nullptr;
    for (size_t back = 0; back < groups.size() && back < kGroupsLookedBack; ++back) {
      Group& group = groups[groups.size() - 1 - back];
      const Batch& first = batches.batches[group.batches.front()];
      if (first.texture == batch.texture && first.scissor == batch.scissor && first.solid == batch.solid) {
        into = &group;
        break;
      }
      if (touches(group)) break;  // It must be drawn after this one.
    }
    if (!into) into = &groups.emplace_back(Group{{screen_.w, screen_.h, 0, 0}, {}, {}});
    into->batches.push_back(each);
    if (box[0] < box[2] && box[1] < box[3]) {
      into->box = {std::min(into->box[0], box[0]), std::min(into->box[1], box[1]), std::max(into->box[2], box[2]),
                   std::max(into->box[3], box[3])};
      into->boxes.push_back(box);
    }
  }
  grouped_.Clear();
  for (const Group& group : groups) {
    Batch drawn = batches.batches[group.batches.front()];
    drawn.first = static_cast<int>(grouped_.vertices.size());
    drawn.count = 0;
    for (const size_t each : group.batches) {
      const Batch& batch = batches.batches[each];
      grouped_.vertices.insert(grouped_.vertices.end(), batches.vertices.begin() + batch.first,
                               batches.vertices.begin() + batch.first + batch.count);
      drawn.count += batch.count;
    }
    grouped_.batches.push_back(drawn);
  }
  return grouped_;
}

void BatchDrawer::DrawEach(const Batches& given, size_t from) {
  const double screenPixels = std::max(1, screen_.w * screen_.h);
  // The software renderer's own path draws a turned quad apart from the rest of its batch.
  const bool grouped = groups_ && !clipsUpright_;
  const Batches& batches = grouped ? Grouped(given, from) : given;
  for (size_t drawn = grouped ? 0 : from; drawn < batches.batches.size(); ++drawn) {
    const Batch& batch = batches.batches[drawn];
    const SDL_Rect scissor{batch.scissor[0], batch.scissor[1], batch.scissor[2], batch.scissor[3]};
    SDL_RenderSetClipRect(renderer_, &scissor);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    if (batch.texture) {
      SDL_GetTextureBlendMode(batch.texture, &blend);
      if (batch.solid) SDL_SetTextureBlendMode(batch.texture, SDL_BLENDMODE_NONE);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, batch.solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    const SDL_Vertex* vertices = &batches.vertices[batch.first];
    int count = batch.count;
    if (clipsUpright_) {
      const SDL_Rect onScreen{std::max(scissor.x, 0), std::max(scissor.y, 0),
                              std::min(scissor.x + scissor.w, screen_.w) - std::max(scissor.x, 0),
                              std::min(scissor.y + scissor.h, screen_.h) - std::max(scissor.y, 0)};
      clipped_.clear();
      const auto drawClipped = [&] {
        if (!clipped_.empty()) {
          SDL_RenderGeometry(renderer_, batch.texture, clipped_.data(), static_cast<int>(clipped_.size()), nullptr, 0);
        }
        clipped_.clear();
      };
      SDL_Surface* const blendsInto =
          !batch.texture && !batch.solid && SDL_GetRenderTarget(renderer_) == nullptr ? windowPixels_ : nullptr;
      for (int quad = 0; quad + 6 <= count; quad += 6) {
        if (blendsInto && Upright(vertices + quad)) {
          drawClipped();
          AddClipped(vertices + quad, onScreen, clipped_);
          if (clipped_.empty()) continue;
          SDL_RenderFlush(renderer_);  // What the renderer holds back lies under it.
          const SDL_FPoint from = clipped_[0].position, to = clipped_[2].position;
          BlendFill(blendsInto, {int(from.x), int(from.y), int(to.x - from.x), int(to.y - from.y)}, clipped_[0].color);
          clipped_.clear();
          continue;
        }
        if (batch.texture && !Upright(vertices + quad)) {
          drawClipped();
          if (DrawTurned(vertices + quad, batch.texture, onScreen)) continue;
        }
        if (const auto turned = batch.texture && !Upright(vertices + quad)
                                    ? AsTurnedCopy(vertices + quad, batch.texture)
                                    : std::nullopt) {
          drawClipped();
          // SDL turns a picture of the quad's size in that format, scaled as a copy is first, if it is not one.
          SDL_Texture* const scaled = copiesScaled_ && !batch.solid
                                          ? ScaledCopyOf(batch.texture, turned->source, int(turned->place.w),
                                                         int(turned->place.h), SDL_PIXELFORMAT_ARGB8888, scissor)
                                          : nullptr;
          SDL_Texture* const from = scaled ? scaled : batch.texture;
          if (scaled) SDL_SetTextureBlendMode(scaled, blend), ++cost_.copiedScaled;
          SDL_SetTextureColorMod(from, turned->colour.r, turned->colour.g, turned->colour.b);
          SDL_SetTextureAlphaMod(from, turned->colour.a);
          SDL_RenderCopyExF(renderer_, from, scaled ? nullptr : &turned->source, &turned->place, turned->degrees,
                            nullptr, turned->flip);
          SDL_SetTextureColorMod(batch.texture, 255, 255, 255);
          SDL_SetTextureAlphaMod(batch.texture, 255);
        } else {
          const size_t before = clipped_.size();
          AddClipped(vertices + quad, onScreen, clipped_);
          if (copiesScaled_ && batch.texture && clipped_.size() == before + 6) {
            SDL_Vertex laid[6];
            std::copy(clipped_.end() - 6, clipped_.end(), laid);
            clipped_.resize(before);
            drawClipped();
            if (!DrawScaledCopy(laid, batch.texture, batch.solid, scissor)) clipped_.assign(laid, laid + 6);
          }
        }
      }
      drawClipped();
    } else {
      SDL_RenderGeometry(renderer_, batch.texture, vertices, count, nullptr, 0);
    }
    if (batch.texture) SDL_SetTextureBlendMode(batch.texture, blend);
    ++cost_.drawCalls;
    if (finish_ && ++batchesSinceWait_ >= kBatchesBetweenWaits) {
      batchesSinceWait_ = 0;
      SDL_RenderFlush(renderer_);
      finish_();
    }

    // The pixels covered, with a triangle's share inside the clip taken to be its bounding box's.
    double covered = 0;
    for (int corner = 0; corner + 2 < count; corner += 3) {
      const SDL_FPoint a = vertices[corner].position, b = vertices[corner + 1].position,
                       c = vertices[corner + 2].position;
      const float left = std::min({a.x, b.x, c.x}), right = std::max({a.x, b.x, c.x});
      const float top = std::min({a.y, b.y, c.y}), bottom = std::max({a.y, b.y, c.y});
      const double box = double(right - left) * (bottom - top);
      if (box <= 0) continue;
      const double inside =
          std::max(0.f, std::min(right, float(scissor.x + scissor.w)) - std::max(left, float(scissor.x))) *
          std::max(0.f, std::min(bottom, float(scissor.y + scissor.h)) - std::max(top, float(scissor.y)));
      covered += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2 * inside / box;
    }
    (batch.solid ? cost_.opaque : cost_.blended) += covered / screenPixels;
  }
}

void BatchDrawer::AddWhole(Batches& into, SDL_Texture* texture, uint64_t version) const {
  const float w = screen_.w, h = screen_.h;
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex corners[] = {{{0, 0}, white, {0, 0}}, {{w, 0}, white, {1, 0}}, {{w, h}, white, {1, 1}},
                                {{0, 0}, white, {0, 0}}, {{w, h}, white, {1, 1}}, {{0, h}, white, {0, 1}}};
  into.split = true;
  into.Add({texture, {0, 0, screen_.w, screen_.h}, true, version, 0, 0}, corners);
  into.split = true;
}
