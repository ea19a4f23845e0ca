// The easing curves of tweens.
#pragma once

#include <string_view>

#include "engine/base/values.h"

namespace emberwick::engine {

// After Linear, each family comes as In, Out, InOut.
enum class Ease {
  Linear,
  // clang-format off
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};

// The curve at `t`: exactly 0 up to 0 and exactly 1 from 1 on. Back and elastic curves overshoot in between.
float Eased(Ease ease, float t);

// Content spells them linear, in-sine, out-back, in-out-bounce and so on.
void ReadValue(std::string_view text, Ease& ease);
using emberwick::ReadValue;  // The overload above would otherwise hide the common ones in this namespace.

}  // namespace emberwick::engine
