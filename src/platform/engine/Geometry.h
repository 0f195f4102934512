/*
 * Plane geometry, colour and easing as small value types. Points pass through a Transform from a
 * node's own space to its parent's, and products of transforms carry them further up; Undo takes
 * them back down. Rects stay parallel to the axes, so a turned box is represented by the bounds
 * around it.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

inline constexpr float kPi = std::numbers::pi_v<float>;

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::hypot(x, y); }
};

struct Rect {
  Vec2 min, max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  constexpr Vec2 At(Vec2 share) const { return min + Size() * share; }
  // Inverse of At: 0 at min, 1 at max, beyond that outside. The rect needs a width and a height
  // other than zero, as both divide.
  constexpr Vec2 ShareOf(Vec2 point) const { return {(point.x - min.x) / Size().x, (point.y - min.y) / Size().y}; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Rects that merely share an edge do not touch, although Contains counts the edge as inside.
  constexpr bool Touches(const Rect& other) const { return !Within(other).IsEmpty(); }
  constexpr Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
  // Rects that lie apart give a result whose max is below its min, which IsEmpty reports.
  constexpr Rect Within(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// An affine map: where the two axes and the origin go.
struct Transform {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  static Transform Of(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0) {
    // Without a turn the axes stay exact, free of rounding from sine and cosine.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kPi / 180), sin = std::sin(degrees * kPi / 180);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
  }
  constexpr Vec2 Turn(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
  constexpr Vec2 operator()(Vec2 point) const { return origin + Turn(point); }
  // Applies `inner` first, then this one, so a parent's transform stands on the left.
  constexpr Transform operator*(const Transform& inner) const {
    return {Turn(inner.xAxis), Turn(inner.yAxis), (*this)(inner.origin)};
  }
  // Solves for the point by the inverse matrix. The divisor is the determinant, which is zero if
  // either scale is zero, so such a transform cannot be undone.
  constexpr Vec2 Undo(Vec2 point) const {
    const Vec2 p = point - origin;
    return Vec2{p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y} / (xAxis.x * yAxis.y - xAxis.y * yAxis.x);
  }
  // The absolute values add up how far both turned sides reach along each axis. A 4 by 2 box
  // turned by 90 degrees gets bounds 2 wide and 4 high.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around((*this)(rect.Centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                 std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
  }
};

struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  // Each cast keeps the low eight bits, so 0x102030 gives 16, 32, 48. Opacity must lie in 0 to 1
  // and is cut, not rounded: 0.5 gives 127.
  static constexpr Color Hex(uint32_t rgb, float opacity = 1) {
    return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), uint8_t(opacity * 255)};
  }
  constexpr bool operator==(const Color&) const = default;
};

// Lands exactly on the target once it is within reach.
constexpr float MoveTowards(float from, float target, float reach) {
  // With a reach of 2 towards 5, 0 becomes 2 and 4 becomes 5. The reach must not be negative.
  return target > from ? std::min(from + reach, target) : std::max(from - reach, target);
}

template <class T>
constexpr T Lerp(T from, T to, float share) {
  // Returns `to` itself at the end, so rounding cannot leave it slightly off; shares below 0 count
  // as 0.
  return share >= 1 ? to : from + (to - from) * std::max(share, 0.f);
}

constexpr float Smooth(float share) { return share * share * (3 - 2 * share); }
