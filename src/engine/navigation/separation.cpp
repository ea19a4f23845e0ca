#include "engine/navigation/separation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

#if defined(__SSE__)
#include <xmmintrin.h>
#elif defined(__ARM_NEON) && defined(__aarch64__)
#include <arm_neon.h>
#endif

namespace emberwick::engine {
namespace {

// Cells wrap round a square of buckets. Bodies that share one from afar fail the distance test.
constexpr uint32_t kBucketsPerSide = 32;
constexpr size_t kBuckets = size_t{kBucketsPerSide} * kBucketsPerSide;
constexpr float kSamePlace = 1e-3f;
// Neighbours are tested four at a time, a width that every target of the compiler has registers for.
using Lanes = float __attribute__((vector_size(16)));
using LaneBits = int32_t __attribute__((vector_size(16)));
constexpr uint32_t kLanes = 4;
// Bodies are soft at the rim and firm at the core, or under pressure they would settle in clumps.
constexpr float kCoreFirmness = 4.f;
constexpr float kSidestepShare = 0.3f;

// A direction that differs from pair to pair and is opposite for the two. Mixed into every push, it parts bodies in
// the very same place, and buckles a row that is squeezed along a wall.
Vec2 Sidestep(uint32_t self, uint32_t other) {
  constexpr float kRoot = 0.7071f;
  constexpr float kWays[8][2] = {{1, 0},  {-kRoot, kRoot}, {0, -1}, {kRoot, kRoot},
                                 {-1, 0}, {kRoot, -kRoot}, {0, 1},  {-kRoot, -kRoot}};
  const float* way = kWays[(self + other) % std::size(kWays)];
  return Vec2(way[0], way[1]) * (self < other ? kSidestepShare : -kSidestepShare);
}

Lanes Load(const float* from) {
  Lanes lanes;
  std::memcpy(&lanes, from, sizeof lanes);
  return lanes;
}

void Store(Lanes lanes, float* to) { std::memcpy(to, &lanes, sizeof lanes); }

// Bit k tells whether lane k holds all ones, as a comparison leaves it when it holds.
uint32_t Holding(LaneBits compared) {
#if defined(__SSE__)
  return static_cast<uint32_t>(_mm_movemask_ps(reinterpret_cast<__m128>(compared)));
#else
  constexpr LaneBits kBits = {1, 2, 4, 8};
  const LaneBits bits = compared & kBits;
  return static_cast<uint32_t>(bits[0] | bits[1] | bits[2] | bits[3]);
#endif
}

// Each lane rounds as the single square root does, so that a push comes out the same either way.
Lanes SquareRoots(Lanes squares) {
#if defined(__SSE__)
  return _mm_sqrt_ps(squares);
#elif defined(__ARM_NEON) && defined(__aarch64__)
  return vsqrtq_f32(squares);
#else
  for (uint32_t lane = 0; lane < kLanes; ++lane) squares[lane] = std::sqrt(squares[lane]);
  return squares;
#endif
}

}  // namespace

// Bodies are visited bucket by bucket, and their neighbours read from one array in bucket order: in a dense crowd
// the tests then stay within a few cache lines. Most tests fail, so a window of neighbours is first tested as a whole,
// from places and radii kept side by side, and the pushes of those that overlap are added one by one, in their order.
// Bodies of one cell follow each other, and share the nine buckets around it, which are found once for them all.
void Separation::Solve(std::span<CrowdBody> bodies) {
  static_assert(kMaxTestsPerBucket % kLanes == 0);
  SortIntoBuckets(bodies);
  struct Around {
    uint32_t start = 0, count = 0;
  } around[9];
  size_t aroundCount = 0;
  glm::ivec2 aroundCell{0};
  Window window;
  for (uint32_t slot = 0; slot < m_sorted.size(); ++slot) {
    const BucketedBody& self = m_sorted[slot];
    if (slot == 0 || self.cell != aroundCell) {
      aroundCell = self.cell;
      aroundCount = 0;
      for (int row = -1; row <= 1; ++row) {
        for (int column = -1; column <= 1; ++column) {
          const size_t bucket = BucketOf(self.cell + glm::ivec2(column, row));
          const uint32_t start = m_starts[bucket], count = m_starts[bucket + 1] - start;
          if (count != 0) around[aroundCount++] = {start, count};
        }
      }
    }
    Vec2 push{0.f};
    for (size_t near = 0; near < aroundCount; ++near) {
      const auto [start, count] = around[near];
      // In a crowded bucket each body tests other neighbours, or all would flee the same few in one direction.
      const uint32_t tests = std::min(count, kMaxTestsPerBucket);
      const uint32_t first = start + (count > tests ? self.index % (count - tests + 1) : 0);
      uint32_t valid = (1u << tests) - 1;
      if (slot - first < tests) valid &= ~(1u << (slot - first));
      for (uint32_t overlaps = Pushes(slot, first, valid, window); overlaps != 0; overlaps &= overlaps - 1) {
        const auto lane = static_cast<uint32_t>(std::countr_zero(overlaps));
        const Vec2 direction =
            Vec2(window.wayX[lane], window.wayY[lane]) + Sidestep(self.index, m_indices[first + lane]);
        push += direction * window.share[lane];
      }
    }
    bodies[self.index].push = push;
  }
}

// Works out the pushes of a window of bodies on `self` four at a time, but for the sidestep of each pair, with the same
// sums in the same order as one at a time, so that they come out the same to the last bit. A body counts as overlapping
// exactly when it would push. Returns which of the `valid` ones overlap; only their lanes of the window are filled.
uint32_t Separation::Pushes(uint32_t self, uint32_t first, uint32_t valid, Window& window) const {
  const float x = m_xs[self], y = m_ys[self], radius = m_radii[self], mass = m_masses[self];
  uint32_t overlaps = 0;
  for (uint32_t lane = 0; lane < kMaxTestsPerBucket && valid >> lane != 0; lane += kLanes) {
    const uint32_t at = first + lane;
    const Lanes dx = x - Load(&m_xs[at]), dy = y - Load(&m_ys[at]);
    const Lanes apart = radius + Load(&m_radii[at]);
    const Lanes squared = dx * dx + dy * dy;
    const uint32_t found = Holding(squared < apart * apart) << lane & valid;
    // In a dense crowd the first window of a bucket overlaps about as often as not, so its pushes are worked out
    // either way, which costs less than the wrong guesses of a test; lanes that do not overlap are never read.
    if (found == 0 && lane != 0) continue;
    overlaps |= found;

    const Lanes distance = SquareRoots(squared);
    const Lanes divisor = distance < kSamePlace ? Lanes{} + kSamePlace : distance;
    const Lanes overlap = apart - distance;
    const Lanes firmness = 1.f + kCoreFirmness * overlap / apart;
    const Lanes others = Load(&m_masses[at]);
    Store(dx / divisor, &window.wayX[lane]);
    Store(dy / divisor, &window.wayY[lane]);
    Store(overlap * firmness * others / (mass + others), &window.share[lane]);
  }
  return overlaps;
}

void Separation::SortIntoBuckets(std::span<const CrowdBody> bodies) {
  m_cellSize = kSamePlace;
  for (const CrowdBody& body : bodies) m_cellSize = std::max(m_cellSize, 2.f * body.radius);

  m_cells.resize(bodies.size());
  m_starts.assign(kBuckets + 1, 0);
  for (size_t index = 0; index < bodies.size(); ++index) {
    m_cells[index] = CellOf(bodies[index].position);
    ++m_starts[BucketOf(m_cells[index])];
  }
  std::partial_sum(m_starts.begin(), m_starts.end(), m_starts.begin());
  m_sorted.resize(bodies.size());
  for (auto index = static_cast<uint32_t>(bodies.size()); index-- > 0;) {
    const CrowdBody& body = bodies[index];
    m_sorted[--m_starts[BucketOf(m_cells[index])]] = {body.position, body.radius, body.mass, m_cells[index], index};
  }
  // A window of tests may reach past the last body, into places that nothing overlaps.
  const size_t padded = bodies.size() + kMaxTestsPerBucket;
  m_xs.assign(padded, std::numeric_limits<float>::infinity());
  m_ys.assign(padded, 0.f);
  m_radii.assign(padded, 0.f);
  m_masses.assign(padded, 0.f);
  m_indices.assign(padded, 0);
  for (size_t slot = 0; slot < bodies.size(); ++slot) {
    m_xs[slot] = m_sorted[slot].position.x;
    m_ys[slot] = m_sorted[slot].position.y;
    m_radii[slot] = m_sorted[slot].radius;
    m_masses[slot] = m_sorted[slot].mass;
    m_indices[slot] = m_sorted[slot].index;
  }
}

glm::ivec2 Separation::CellOf(Vec2 position) const {
  const auto wrap = [this](float at) { return FloorToInt(at / m_cellSize) % static_cast<int>(kBucketsPerSide); };
  return {wrap(position.x), wrap(position.y)};
}

size_t Separation::BucketOf(glm::ivec2 cell) {
  return static_cast<uint32_t>(cell.y) % kBucketsPerSide * kBucketsPerSide +
         static_cast<uint32_t>(cell.x) % kBucketsPerSide;
}

}  // namespace emberwick::engine
