#include "platform/sdl/Batches.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

bool Batches::IsAlike(const Batches& other) const {
  if (batches.size() != other.batches.size() || vertices.size() != other.vertices.size()) return false;
  for (size_t batch = 0; batch < batches.size(); ++batch) {
    Batch one = batches[batch];
    one.version = other.batches[batch].version;
    if (!(one == other.batches[batch])) return false;
  }
  return std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0;
}

bool Batches::operator==(const Batches& other) const {
  return batches == other.batches && vertices.size() == other.vertices.size() &&
         std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0;
}

void BatchDrawer::BeginFrame() {
  SDL_GetRendererOutputSize(renderer_, &screen_.w, &screen_.h);
  cost_ = {};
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
  // By a kept picture; a layer's is see-through.
  const bool covered = !batches.batches.empty() && batches.batches[0].version != 0 && batches.batches[0].solid;
  if (batches.drawn == 0 && !covered) Clear(screen_);
  DrawOver(batches);
}

void BatchDrawer::DrawOver(Batches& batches) {
  const double screenPixels = std::max(1, screen_.w * screen_.h);
  for (; batches.drawn < batches.batches.size(); ++batches.drawn) {
    const Batch& batch = batches.batches[batches.drawn];
    const SDL_Rect scissor{batch.scissor[0], batch.scissor[1], batch.scissor[2], batch.scissor[3]};
    SDL_RenderSetClipRect(renderer_, &scissor);
    SDL_BlendMode blend;
    SDL_GetTextureBlendMode(batch.texture, &blend);
    if (batch.solid) SDL_SetTextureBlendMode(batch.texture, SDL_BLENDMODE_NONE);
    const SDL_Vertex* vertices = &batches.vertices[batch.first];
    SDL_RenderGeometry(renderer_, batch.texture, vertices, batch.count, nullptr, 0);
    SDL_SetTextureBlendMode(batch.texture, blend);
    ++cost_.drawCalls;

    // The pixels covered, with a triangle's share inside the clip taken to be its bounding box's.
    double covered = 0;
    for (int corner = 0; corner + 2 < batch.count; corner += 3) {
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
