#include "engine/navigation/separation.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <numeric>

namespace emberwick::engine {
namespace {

// Cells wrap round a square of buckets. Bodies that share one from afar fail the distance test.
constexpr uint32_t kBucketsPerSide = 32;
constexpr size_t kBuckets = size_t{kBucketsPerSide} * kBucketsPerSide;
// A pile is loosened by a few of its neighbours at a time.
constexpr uint32_t kMaxTestsPerBucket = 12;
constexpr float kSamePlace = 1e-3f;
// Neighbours are tested four at a time, a width that every target of the compiler has registers for.
using Lanes = float __attribute__((vector_size(16)));
using LaneBits = int32_t __attribute__((vector_size(16)));
constexpr uint32_t kLanes = 4;
static_assert(kMaxTestsPerBucket % kLanes == 0);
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

// Of a body that overlaps `self`, `squared` being the square of their distance.
Vec2 PushFrom(const BucketedBody& self, const BucketedBody& other, float squared) {
  const Vec2 away = self.position - other.position;
  const float apart = self.radius + other.radius;
  const float distance = std::sqrt(squared);
  const Vec2 direction = away / std::max(distance, kSamePlace) + Sidestep(self.index, other.index);
  const float overlap = apart - distance;
  const float firmness = 1.f + kCoreFirmness * overlap / apart;
  return direction * (overlap * firmness * other.mass / (self.mass + other.mass));
}

}  // namespace

// Bodies are visited bucket by bucket, and their neighbours read from one array in bucket order: in a dense crowd
// the tests then stay within a few cache lines. Most tests fail, so a window of neighbours is first tested as a whole,
// from places and radii kept side by side, and only those that overlap are worked out one by one, in their order.
void Separation::Solve(std::span<CrowdBody> bodies) {
  SortIntoBuckets(bodies);
  for (uint32_t slot = 0; slot < m_sorted.size(); ++slot) {
    const BucketedBody& self = m_sorted[slot];
    Vec2 push{0.f};
    for (int row = -1; row <= 1; ++row) {
      for (int column = -1; column <= 1; ++column) {
        const size_t bucket = BucketOf(self.cell + glm::ivec2(column, row));
        const uint32_t start = m_starts[bucket], count = m_starts[bucket + 1] - start;
        // In a crowded bucket each body tests other neighbours, or all would flee the same few in one direction.
        const uint32_t tests = std::min(count, kMaxTestsPerBucket);
        const uint32_t first = start + (count > tests ? self.index % (count - tests + 1) : 0);
        uint32_t overlaps = Overlaps(slot, first, tests) & ((1u << tests) - 1);
        if (slot - first < tests) overlaps &= ~(1u << (slot - first));
        for (; overlaps != 0; overlaps &= overlaps - 1) {
          const uint32_t other = first + static_cast<uint32_t>(std::countr_zero(overlaps));
          const float dx = m_xs[slot] - m_xs[other], dy = m_ys[slot] - m_ys[other];
          push += PushFrom(self, m_sorted[other], dx * dx + dy * dy);
        }
      }
    }
    bodies[self.index].push = push;
  }
}

// Works out the same sums as the push, lane by lane, so that a body counts as overlapping exactly when it would push.
// Only the first `tests` bits are meaningful.
uint32_t Separation::Overlaps(uint32_t self, uint32_t first, uint32_t tests) const {
  const float x = m_xs[self], y = m_ys[self], radius = m_radii[self];
  const auto load = [](const float* from) {
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
  };
  constexpr LaneBits kBits = {1, 2, 4, 8};
  LaneBits overlaps = {0, 0, 0, 0};
  for (uint32_t lane = 0; lane < tests; lane += kLanes) {
    const Lanes dx = x - load(&m_xs[first + lane]), dy = y - load(&m_ys[first + lane]);
    const Lanes apart = radius + load(&m_radii[first + lane]);
    overlaps |= ((dx * dx + dy * dy < apart * apart) & kBits) << static_cast<int32_t>(lane);
  }
  return static_cast<uint32_t>(overlaps[0] | overlaps[1] | overlaps[2] | overlaps[3]);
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
  for (size_t slot = 0; slot < bodies.size(); ++slot) {
    m_xs[slot] = m_sorted[slot].position.x;
    m_ys[slot] = m_sorted[slot].position.y;
    m_radii[slot] = m_sorted[slot].radius;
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
