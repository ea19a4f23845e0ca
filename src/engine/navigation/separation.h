// Works out how bodies in a crowd give way to each other.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/maths.h"

namespace emberwick::engine {

struct CrowdBody {
  Vec2 position{0.f};
  float radius = 0.f;
  float mass = 1.f;
  // The result: about how far the body would have to move to be clear of its neighbours.
  Vec2 push{0.f};
};

// A body as Separation's buckets hold it, with its place in the caller's list.
struct BucketedBody {
  Vec2 position{0.f};
  float radius = 0.f;
  float mass = 1.f;
  glm::ivec2 cell{0};
  uint32_t index = 0;
};

// Takes time in proportion to the number of bodies, however densely they stand. Keeps its buffers between calls.
class Separation {
 public:
  void Solve(std::span<CrowdBody> bodies);

 private:
  // A pile is loosened by a few of its neighbours at a time.
  static constexpr uint32_t kMaxTestsPerBucket = 12;
  // Of each body of a window that overlaps another, the way out of it divided by their distance, and how far along
  // that way it is pushed, before the sidestep of the pair is added to the way.
  struct Window {
    float wayX[kMaxTestsPerBucket], wayY[kMaxTestsPerBucket], share[kMaxTestsPerBucket];
  };

  void SortIntoBuckets(std::span<const CrowdBody> bodies);
  // Bit k tells whether the body at m_sorted[first + k] overlaps the one at m_sorted[self], for the bits of `valid`;
  // lane k of the window then holds its push.
  uint32_t Pushes(uint32_t self, uint32_t first, uint32_t valid, Window& window) const;
  glm::ivec2 CellOf(Vec2 position) const;
  static size_t BucketOf(glm::ivec2 cell);

  float m_cellSize = 1.f;
  // Bucket b holds the bodies m_sorted[m_starts[b]] up to m_sorted[m_starts[b + 1]].
  std::vector<uint32_t> m_starts;
  std::vector<BucketedBody> m_sorted;
  std::vector<glm::ivec2> m_cells;
  // The places, radii, masses and numbers of m_sorted side by side, with room at the end for a window of tests that
  // runs over.
  std::vector<float> m_xs, m_ys, m_radii, m_masses;
  std::vector<uint32_t> m_indices;
};

}  // namespace emberwick::engine
