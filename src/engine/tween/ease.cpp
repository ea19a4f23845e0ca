/*
 * Turns an easing and a time into a progress from one table of rising curves, the falling and
 * two-sided forms being mirrored from those. Eased and ReadValue both rely on families and forms
 * standing in the order of the Ease enum, so a change to one must be made in all.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>

namespace emberwick::engine {
namespace {

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // a tenth of the way
  return t * t * ((kOvershoot + 1.f) * t - kOvershoot);
}

float InElastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10.f * (t - 1.f)) * std::cos((t - 1.f) * 2.f * kPi / kPeriod);
}

// Three hops, each twice as long as the one before, and the rising half of a fourth.
float InBounce(float t) {
  constexpr float kLength = 2.75f;
  // The hops start at 0, 0.25 and 0.75 and the last rise at 1.75, one unit before the end, so it
  // reaches exactly 1.
  const float at = t * kLength;
  for (const auto [start, halfWidth] : {std::array{0.f, 0.125f}, {0.25f, 0.25f}, {0.75f, 0.5f}}) {
    if (at < start + 2.f * halfWidth) return (at - start) * (start + 2.f * halfWidth - at);
  }
  return 1.f - (kLength - at) * (kLength - at);
}

struct Family {
  std::string_view name;
  float (*easeIn)(float);
};

constexpr std::array<Family, 7> kFamilies{{
    {"sine", [](float t) { return 1.f - std::cos(t * kPi / 2.f); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"back", InBack},
    {"elastic", InElastic},
    {"bounce", InBounce},
}};
constexpr std::array<std::string_view, 3> kForms{"in-", "out-", "in-out-"};

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  if (ease == Ease::Linear) return t;

  // OutBack is 14, so index 13 gives family 4, back, and form 1, out.
  const size_t index = static_cast<size_t>(ease) - 1;
  const auto easeIn = kFamilies[index / kForms.size()].easeIn;
  switch (index % kForms.size()) {
    case 0: return easeIn(t);
    case 1: return 1.f - easeIn(1.f - t);
    default: return t < 0.5f ? easeIn(2.f * t) / 2.f : 1.f - easeIn(2.f - 2.f * t) / 2.f;
  }
}

void ReadValue(std::string_view text, Ease& ease) {
  ease = Ease::Linear;
  if (text == "linear") return;
  for (const Family& family : kFamilies) {
    for (const std::string_view form : kForms) {
      // Counts through the enum in step with the loops. For "in-out-sine" the form "in-" leaves
      // "out-sine", which no family matches, so the search goes on.
      ease = static_cast<Ease>(static_cast<int>(ease) + 1);
      if (text.starts_with(form) && text.substr(form.size()) == family.name) return;
    }
  }
  throw ValueError(text, "an easing such as linear, in-sine, out-back or in-out-bounce");
}

}  // namespace emberwick::engine
