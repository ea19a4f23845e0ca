/*
 * Works out births, deaths and paths from the time alone and keeps nothing between calls. BornBy
 * counts the births so far, and a caller walks the numbers below that count and hands them to
 * Evaluate, which repeats a particle's random picks from the seed and its number. BirthTime
 * divides by `count`, so it may be called only for numbers that BornBy has counted.
 */
#include "engine/particles/emitter.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/render/color_bytes.h"

namespace emberwick::engine {
namespace {

float CycleLength(const Emitter& emitter) { return emitter.over > 0 ? emitter.over : std::max(emitter.life.y, 0.01f); }

}  // namespace

float Emitter::BirthTime(int number) const {
  return delay + static_cast<float>(number / count) * CycleLength(*this) + over * (number % count) / count;
}

int Emitter::BornBy(float time) const {
  if (time < delay || count <= 0) return 0;
  const float cycles = (time - delay) / CycleLength(*this);
  // The first of a cycle is born at its very start, hence the + 1: with count 4, over 2 and delay
  // 1, time 3.5 gives 1.25 * 4 + 1 = 6, and number 5 is born just then.
  const int born = ToInt(over > 0 ? cycles * count + 1 : (std::floor(cycles) + 1) * count);
  return loop ? born : std::min(born, count);
}

float Emitter::EndTime(float stoppedAt) const {
  const int born = BornBy(stoppedAt);
  return born > 0 ? BirthTime(born - 1) + life.y : 0;
}

float Emitter::Duration() const { return delay + (loop ? CycleLength(*this) : over + life.y); }

// One cycle more than the longest life spans, as a life can start in mid-cycle.
int Emitter::MostAlive() const { return loop ? count * (CeilToInt(life.y / CycleLength(*this)) + 1) : count; }

float Emitter::Reach() const {
  const float growth = grow.empty() ? 1 : std::ranges::max(grow);
  const float flight = (std::max(std::abs(speed.x), std::abs(speed.y)) + std::abs(gravity) * life.y / 2) * life.y;
  return radius.y + flight + size.y * growth * std::max(aspect.x, aspect.y);
}

bool Emitter::Evaluate(int number, uint32_t seed, float time, Particle& particle) const {
  Random random(uint64_t{seed} << 32 | static_cast<uint32_t>(number));
  // The picks below must keep their order, or a seed gives different particles.
  const auto pick = [&](Vec2 range) { return random.Range(range.x, range.y); };
  const float age = time - BirthTime(number);
  const float span = pick(life);
  if (age < 0 || age >= span) return false;

  // Successive particles leave a golden angle apart, so that even a few go out on all sides.
  const float around = number * 2.4f + random.Range(0.f, 1.f) + orbit * kDegToRad * age;
  const Vec3 axis = Normalized(direction);
  const Vec3 outwards = Quat(kUp, axis) * Vec3(std::sin(around), 0, std::cos(around));
  const float lean = pick(spread) * kDegToRad;
  const Vec3 launch = (axis * std::cos(lean) + outwards * std::sin(lean)) * pick(speed);
  const float slowed = std::exp(-drag * age);
  // The integral of the slowing speed; without drag it would be 0 / 0.
  const float travel = drag > 0 ? (1 - slowed) / drag : age;
  particle.position = outwards * pick(radius) + launch * travel - kUp * (gravity * age * age / 2);
  particle.velocity = launch * slowed - kUp * (gravity * age);

  const float lived = age / span;
  particle.size = pick(size) * (grow.empty() ? 1 : Gradient(grow, lived));
  particle.degrees = pick(angle);
  // A statement of its own, so that the angle is surely picked before the spin.
  particle.degrees += pick(spin) * age;
  particle.color = colors.empty() ? Color{} : Gradient(colors, lived);
  particle.color.a *= fade.empty() ? 1 : Gradient(fade, lived);
  return true;
}

}  // namespace emberwick::engine
