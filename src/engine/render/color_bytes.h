// Small sums on colours: the bytes that vertices and pixels hold, and gradients.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/base/maths.h"

namespace emberwick::engine {

inline uint8_t ToByte(float unit) { return unit > 0 ? static_cast<uint8_t>(std::min(unit, 1.f) * 255 + 0.5f) : 0; }
inline float FromByte(uint8_t byte) { return static_cast<float>(byte) / 255; }
inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

// The value at `t`, from 0 to 1, among evenly spaced stops. There must be at least one.
template <class Stops>
auto Gradient(const Stops& stops, float t) {
  const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
  const auto before = static_cast<size_t>(place);
  return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - static_cast<float>(before));
}

}  // namespace emberwick::engine
