/*
 * Does the vector, rotation and damping sums of the engine in single precision, with angles passed
 * in degrees and turned to radians only around the trigonometric calls. Zero lengths, rounding
 * past the domain of acos and asin, and steps of no time are caught before they can yield NaN or a
 * division by zero. Nothing is kept between calls; DampAngle's velocity belongs to the caller.
 */
#include "engine/base/maths.h"

#include <algorithm>
#include <cmath>

namespace emberwick {
namespace {

constexpr float kTinyLength = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
  const float length = glm::length(vector);
  return length > kTinyLength ? vector / length : Vector(0);
}

// Maps -30 degrees to 330. Rounding noise just below zero, such as -0.00005, becomes 0 instead of
// jumping to nearly 360.
float ToFullTurn(float radians) {
  const float degrees = radians * kRadToDeg;
  constexpr float kNoise = 1e-4f;
  return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }

Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const float distance = Distance(from, to);
  // The zero test keeps a negative maxDistance, which moves away from the target, from dividing by
  // zero.
  return distance == 0 || distance <= maxDistance ? to : from + (to - from) / distance * maxDistance;
}

float AngleBetween(Vec3 a, Vec3 b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths < kTinyLength * kTinyLength) return 0;
  return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)) * kRadToDeg;
}

float AngleBetween(const Quat& a, const Quat& b) {
  // A quaternion and its negation are the same rotation, hence the absolute value; the dot product
  // gives the cosine of half the angle, hence the doubling.
  return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f)) * kRadToDeg;
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinPitch = std::clamp(-m[2][1], -1.f, 1.f);
  const float pitch = ToFullTurn(std::asin(sinPitch));
  // Looking straight up or down, yaw and roll turn about the same axis: call all of it yaw.
  if (std::abs(sinPitch) > 0.99999f) return {pitch, ToFullTurn(std::atan2(-m[0][2], m[0][0])), 0};
  return {pitch, ToFullTurn(std::atan2(m[2][0], m[2][2])), ToFullTurn(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // With forward along up the cross product vanishes. For a steep view this substitute keeps x at
  // +x, whether looking straight up or down.
  if (x == kZero) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? -z.y * kForward : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, const Quat& rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the remainder is -340, which becomes 20 below. An exact half turn comes out as
  // 180, never -180.
  float delta = std::fmod(to - from, 360.f);
  if (delta > 180) delta -= 360;
  if (delta <= -180) delta += 360;
  return delta;
}

float ExponentialDamp(float remaining, float dampTime, float deltaTime) {
  if (dampTime <= 0) return remaining;
  if (deltaTime <= 0) return 0;
  constexpr float kLeftAfterDampTime = 0.01f;
  // Half the damp time covers 90%; a second half covers 90% of the remaining 10%, making the same
  // 99% as one full step.
  return remaining * (1 - std::pow(kLeftAfterDampTime, deltaTime / dampTime));
}

Vec3 ExponentialDamp(Vec3 remaining, float dampTime, float deltaTime) {
  return {ExponentialDamp(remaining.x, dampTime, deltaTime), ExponentialDamp(remaining.y, dampTime, deltaTime),
          ExponentialDamp(remaining.z, dampTime, deltaTime)};
}

float DampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The goal is unwrapped: from 350 towards 10 it is 370, so the result may leave 0..360.
  const float goal = current + DeltaAngle(current, target);
  if (deltaTime <= 0) return current;
  if (smoothTime <= 0) {
    velocity = 0;
    return goal;
  }
  // A critically damped spring, stepped with a rational approximation of its exponential.
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float offset = current - goal;
  const float temp = (velocity + omega * offset) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = goal + (offset + temp) * decay;
  // No overshoot past the goal.
  if ((goal - current > 0) == (result > goal)) {
    result = goal;
    velocity = 0;
  }
  return result;
}

}  // namespace emberwick
