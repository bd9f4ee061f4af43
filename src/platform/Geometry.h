// Points, rectangles and colours as plain values.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  // Turns the x axis towards the y axis: {1, 0} by 90 degrees gives about {0, 1}. Zero degrees
  // returns the vector bit for bit.
  Vec2 Rotated(float degrees) const {
    if (degrees == 0) return *this;
    const float radians = degrees * 3.14159265f / 180, c = std::cos(radians), s = std::sin(radians);
    return {x * c - y * s, x * s + y * c};
  }
};

struct Rect {
  Vec2 min, max;

  static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  // Zero width or height counts as empty, and so do sides that have crossed over, which is how
  // Intersect shows that two rectangles do not meet.
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // The min edges belong to the rectangle and the max edges do not, so a point on the border of
  // two adjoining rectangles lies in just one of them.
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  // Rectangles that do not meet give crossed sides: 0 to 2 and 5 to 8 on x become min 5, max 2.
  // Check IsEmpty before using Size, which would be negative.
  constexpr Rect Intersect(Rect o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
            {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Bits above the lowest 24 are ignored. 0xFF8000 gives r = 1, g = 128 / 255, about 0.5, and b =
  // 0.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kClear{0, 0, 0, 0};

// `t` is not clamped, so that eases can overshoot.
constexpr float Lerp(float a, float b, float t) { return t == 1 ? b : a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
// Colour and alpha blend independently, so halfway from kClear to kWhite is a half transparent
// grey. To fade without darkening, start from WithAlpha(0) of the target.
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Lands exactly on `to` once it is within reach, without overshooting. Equal points have distance
// 0 and return before the division. From {0, 0} to {3, 4} with a step of 1 the distance is 5,
// which gives {0.6, 0.8}.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  const float distance = (to - from).Length();
  return distance <= maxDistance ? to : from + (to - from) * (maxDistance / distance);
}
