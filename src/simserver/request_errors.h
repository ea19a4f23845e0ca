// The codes that the rules answer with.
#pragma once

#include <cstdint>

#include "protocol/legacy/error_code.h"

namespace emberwick::simserver {

using legacy::SErrorCode;

// For an id, slot or count that the client's screens could not have sent. The client has no tip for it.
inline constexpr int32_t kInvalidRequest = 200002;

inline constexpr int32_t kChapterRewardAlreadyTaken = 1;

}  // namespace emberwick::simserver
