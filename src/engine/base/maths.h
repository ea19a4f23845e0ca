// Vectors, rotations, colours and the small sums around them. World y is up, z is forward, and yaw 90 faces +x.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace emberwick {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // From 0xRRGGBB.
  static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  bool operator==(const Color&) const = default;
};

// An axis-aligned rectangle; y points up.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

// Truncates towards zero. Values beyond the integer's range saturate, and NaN gives 0.
template <std::integral Int = int32_t, std::floating_point Float>
constexpr Int ToInt(Float value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;
  if (value >= static_cast<Float>(Limits::max())) return Limits::max();
  if (value <= static_cast<Float>(Limits::min())) return Limits::min();
  return static_cast<Int>(value);
}
inline int32_t FloorToInt(float value) { return ToInt(std::floor(value)); }
inline int32_t CeilToInt(float value) { return ToInt(std::ceil(value)); }
// Halves go to the even neighbour.
inline int32_t RoundToInt(float value) { return ToInt(std::nearbyint(value)); }

inline float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
inline float SqrLength(Vec3 vector) { return glm::dot(vector, vector); }
// The vector without its height.
inline Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
// Degrees, 0 to 180.
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(const Quat& a, const Quat& b);

// Degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
inline Quat FromYaw(float degrees) { return glm::angleAxis(degrees * kDegToRad, kUp); }
// Each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
// Turns +z to `forward`. No rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

Mat4 ComposeMatrix(Vec3 position, const Quat& rotation, Vec3 scale);

// The shorter way from one angle to another, in degrees: within -180..180.
float DeltaAngle(float from, float to);
// How much of `remaining` exponential damping covers in `deltaTime`: after `dampTime` seconds 99% of the way is
// gone, whatever the frames. A damp time of 0 or less covers all of it at once.
float ExponentialDamp(float remaining, float dampTime, float deltaTime);
Vec3 ExponentialDamp(Vec3 remaining, float dampTime, float deltaTime);
// Eases an angle toward a target along the shorter way, as a critically damped spring that settles in about
// `smoothTime`; `velocity`, in degrees per second, is carried from call to call.
float DampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace emberwick
