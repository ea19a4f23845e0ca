// Ratios and chances in the tables are whole numbers of ten-thousandths.
#pragma once

#include <cstdint>

namespace emberwick::config {

inline constexpr int32_t kBasisPoints = 10000;

constexpr float FromBasisPoints(int64_t points) { return static_cast<float>(points) * 0.0001f; }

}  // namespace emberwick::config
