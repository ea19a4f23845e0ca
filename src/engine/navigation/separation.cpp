#include "engine/navigation/separation.h"

#include <algorithm>
#include <numeric>

namespace emberwick::engine {
namespace {

// Cells wrap round a square of buckets. Bodies that share one from afar fail the distance test.
constexpr uint32_t kBucketsPerSide = 32;
constexpr size_t kBuckets = size_t{kBucketsPerSide} * kBucketsPerSide;
// A pile is loosened by a few of its neighbours at a time.
constexpr uint32_t kMaxTestsPerBucket = 12;
constexpr float kSamePlace = 1e-3f;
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

Vec2 PushFrom(const BucketedBody& self, const BucketedBody& other) {
  const Vec2 away = self.position - other.position;
  const float apart = self.radius + other.radius;
  const float squared = glm::dot(away, away);
  if (!(squared < apart * apart) || self.index == other.index) return Vec2(0.f);

  const float distance = std::sqrt(squared);
  const Vec2 direction = away / std::max(distance, kSamePlace) + Sidestep(self.index, other.index);
  const float overlap = apart - distance;
  const float firmness = 1.f + kCoreFirmness * overlap / apart;
  return direction * (overlap * firmness * other.mass / (self.mass + other.mass));
}

}  // namespace

// Bodies are visited bucket by bucket, and their neighbours read from one array in bucket order: in a dense crowd
// the tests then stay within a few cache lines.
void Separation::Solve(std::span<CrowdBody> bodies) {
  SortIntoBuckets(bodies);
  for (const BucketedBody& self : m_sorted) {
    Vec2 push{0.f};
    for (int row = -1; row <= 1; ++row) {
      for (int column = -1; column <= 1; ++column) {
        const size_t bucket = BucketOf(self.cell + glm::ivec2(column, row));
        const uint32_t start = m_starts[bucket], count = m_starts[bucket + 1] - start;
        // In a crowded bucket each body tests other neighbours, or all would flee the same few in one direction.
        const uint32_t tests = std::min(count, kMaxTestsPerBucket);
        const uint32_t first = start + (count > tests ? self.index % (count - tests + 1) : 0);
        for (uint32_t slot = first; slot < first + tests; ++slot) push += PushFrom(self, m_sorted[slot]);
      }
    }
    bodies[self.index].push = push;
  }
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
