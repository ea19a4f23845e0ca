// What a particle system emits, and where each of its particles is at a given time.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/values.h"
#include "engine/render/sprites/stamps.h"

namespace emberwick::engine {

enum class Facing : uint8_t {
  Camera,
  Flat,     // On the ground, its top towards the node's front.
  Upright,  // Standing on its bottom edge.
  Motion,   // Its top points the way it moves.
};

inline EnumNames<Facing> NamesOf(Facing) {
  return {{"camera", Facing::Camera}, {"flat", Facing::Flat}, {"upright", Facing::Upright}, {"motion", Facing::Motion}};
}

// In the space of the system's node.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  float size;
  float degrees;
  Color color;
};

// A Vec2 is a range, from which each particle takes its own value. A list runs over a particle's life.
struct Emitter {
  // Particles are numbered in the order of their birth.
  float BirthTime(int number) const;
  int BornBy(float time) const;
  // When the last particle that is born by `stoppedAt` has died, at the latest.
  float EndTime(float stoppedAt) const;
  float Duration() const;
  // No more than this many are alive at once.
  int MostAlive() const;
  // No particle shows farther than this from the node.
  float Reach() const;
  // False when that particle is not alive then.
  bool Evaluate(int number, uint32_t seed, float time, Particle& particle) const;

  Stamp stamp = Stamp::Glow;
  Facing facing = Facing::Camera;
  bool additive = false;
  bool loop = false;
  int count = 1;   // In each cycle,
  float over = 0;  // born evenly over this many seconds. A loop without it has cycles of one life.
  float delay = 0;
  Vec2 life{0.5f};
  Vec2 radius{0};  // How far from the node it is born, in the plane across `direction`.
  Vec3 direction{0, 1, 0};
  Vec2 spread{0, 180};  // Degrees between `direction` and the way it leaves.
  Vec2 speed{0};
  float drag = 0;
  float gravity = 0;
  float orbit = 0;  // Degrees a second about `direction`.
  Vec2 size{1};
  Vec2 aspect{1};  // Not a range: factors for the width and the height.
  Vec2 angle{0};
  Vec2 spin{0};
  std::vector<float> grow{1};
  std::vector<Color> colors{Color{}};
  std::vector<float> fade{1, 1, 0};
};

}  // namespace emberwick::engine
