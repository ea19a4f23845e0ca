#include "engine/physics/physics.h"

#include "engine/physics/character_mover.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <utility>

#include "engine/base/prefetch.h"
#include "engine/scene/world.h"

namespace emberwick::engine {
namespace {

// How many colliders ahead a walk over all of them asks for their memory. Colliders and nodes lie anywhere on the heap,
// and a step reads every one of them: so it asks for a collider's memory early, and for its node once the collider has
// come, and the fetches overlap.
constexpr size_t kLookAhead = 8;
// Reaches every cache line of any collider, wherever in a line it starts.
constexpr size_t kColliderBytes = std::max({sizeof(SphereCollider), sizeof(BoxCollider), sizeof(CapsuleCollider)}) + 63;

btDbvtVolume BoundsOf(const Volume& volume) {
  const Vec3 reach = volume.Reach();
  return btDbvtVolume::FromCE({volume.center.x, volume.center.y, volume.center.z}, {reach.x, reach.y, reach.z});
}

// The listeners that hear the same layers and kinds, in a grid of square cells over the ground. A listener lies in each
// cell that its bounds cover, or among the wide ones if that would be many cells; a collider asks only the cells its
// own bounds cover, so that each finds just the listeners near it however many there are.
class ListenerGrid {
 public:
  ListenerGrid(LayerMask heard, ContactKinds heardKinds) : m_heard(heard), m_heardKinds(heardKinds) {}

  // Whether this is the grid of the listeners that hear these layers and kinds.
  bool IsFor(LayerMask layers, ContactKinds kinds) const { return m_heard == layers && m_heardKinds == kinds; }
  // Whether the listeners in the grid hear a collider on the layer of the mask and of the kinds.
  bool Heard(LayerMask layer, ContactKinds kinds) const { return (m_heard & layer) && (m_heardKinds & kinds); }

  void Add(int listener, const btDbvtVolume& bounds) {
    m_listeners.push_back(listener);
    if (m_listeners.size() == 1) {
      m_all = bounds;
    } else {
      Merge(m_all, bounds, m_all);
    }
  }

  void Build(const std::vector<btDbvtVolume>& bounds) {
    const btVector3 size = m_all.Maxs() - m_all.Mins();
    m_columns = std::max(1, Clamped(size.x() / kCellSize + 1, kMostCells + 1));
    m_rows = std::max(1, Clamped(size.z() / kCellSize + 1, kMostCells + 1));
    m_perX = m_columns / std::max(size.x(), btScalar(1e-6));
    m_perZ = m_rows / std::max(size.z(), btScalar(1e-6));
    m_starts.assign(m_columns * m_rows + 1, 0);
    const auto cover = [&](int listener, auto&& each) {
      const Span span = SpanOf(bounds[listener]);
      for (int row = span.rows[0]; row <= span.rows[1]; ++row) {
        for (int column = span.columns[0]; column <= span.columns[1]; ++column) each(row * m_columns + column);
      }
    };
    std::vector<int> placed;
    for (int listener : m_listeners) {
      const Span span = SpanOf(bounds[listener]);
      if ((span.columns[1] - span.columns[0] + 1) * (span.rows[1] - span.rows[0] + 1) > kWideCells) {
        m_wide.push_back(listener);
      } else {
        placed.push_back(listener);
        cover(listener, [&](int cell) { ++m_starts[cell + 1]; });
      }
    }
    for (size_t cell = 1; cell < m_starts.size(); ++cell) m_starts[cell] += m_starts[cell - 1];
    m_entries.resize(m_starts.back());
    std::vector<int> filled(m_starts.begin(), m_starts.end() - 1);
    for (int listener : placed) cover(listener, [&](int cell) { m_entries[filled[cell]++] = listener; });
  }

  // Each listener whose bounds meet these, once.
  template <class Each>
  void Near(const btDbvtVolume& query, const std::vector<btDbvtVolume>& bounds, std::vector<int>& seen, int asker,
            Each&& each) const {
    if (!Intersect(m_all, query)) return;
    const auto visit = [&](int listener) {
      if (seen[listener] == asker || !Intersect(bounds[listener], query)) return;
      seen[listener] = asker;
      each(listener);
    };
    for (int listener : m_wide) visit(listener);
    const Span span = SpanOf(query);
    for (int row = span.rows[0]; row <= span.rows[1]; ++row) {
      for (int column = span.columns[0]; column <= span.columns[1]; ++column) {
        const int cell = row * m_columns + column;
        for (int entry = m_starts[cell]; entry < m_starts[cell + 1]; ++entry) visit(m_entries[entry]);
      }
    }
  }

 private:
  static constexpr btScalar kCellSize = 4;
  static constexpr int kMostCells = 64;
  static constexpr int kWideCells = 16;

  struct Span {
    int columns[2];
    int rows[2];
  };

  // A whole count in [0, most), from any value at all.
  static int Clamped(btScalar value, int most) {
    if (!(value >= 0)) return 0;
    return value < most ? static_cast<int>(value) : most - 1;
  }

  // The cells under the bounds, clamped to the grid; the mapping never decreases, so bounds that meet share a cell.
  Span SpanOf(const btDbvtVolume& bounds) const {
    const auto cell = [](btScalar at, btScalar from, btScalar per, int count) {
      return Clamped((at - from) * per, count);
    };
    const btVector3& from = m_all.Mins();
    return {
        {cell(bounds.Mins().x(), from.x(), m_perX, m_columns), cell(bounds.Maxs().x(), from.x(), m_perX, m_columns)},
        {cell(bounds.Mins().z(), from.z(), m_perZ, m_rows), cell(bounds.Maxs().z(), from.z(), m_perZ, m_rows)}};
  }

  LayerMask m_heard;
  ContactKinds m_heardKinds;
  std::vector<int> m_listeners;
  btDbvtVolume m_all;
  int m_columns = 1;
  int m_rows = 1;
  btScalar m_perX = 1;
  btScalar m_perZ = 1;
  std::vector<int> m_wide;
  std::vector<int> m_starts;
  std::vector<int> m_entries;
};

}  // namespace

Physics& Physics::Instance() { return World::Current().Service<Physics>(); }

Physics::Physics() { World::Current().On(Phase::Physics).Add({this, &Physics::Step}); }

std::optional<RayHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                       LayerMask layers) const {
  const Vec3 heading = Normalized(direction);
  std::optional<RayHit> nearest;
  for (Collider* collider : m_colliders) {
    if (!collider || !(layers & MaskOf(collider->GetNode()->Layer()))) continue;
    const auto distance = RayDistance(collider->WorldVolume(), origin, heading);
    if (!distance || *distance > maxDistance || (nearest && *distance >= nearest->distance)) continue;
    nearest = RayHit{collider, origin + heading * *distance, *distance};
  }
  return nearest;
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask layers,
                                              bool solidOnly) const {
  const Volume sphere{.center = center, .radius = radius};
  std::vector<Collider*> found;
  for (Collider* collider : m_colliders) {
    if (!collider || !(layers & MaskOf(collider->GetNode()->Layer())) || (solidOnly && !collider->IsSolid())) continue;
    if (Overlap(sphere, collider->WorldVolume())) found.push_back(collider);
  }
  return found;
}

void Physics::Add(Collider& collider) {
  CloseHoles();
  collider.m_serial = ++m_lastSerial;
  m_colliders.push_back(&collider);
  m_serials.push_back(collider.m_serial);
}

void Physics::Remove(Collider& collider) {
  const auto found = std::ranges::lower_bound(m_serials, collider.m_serial);
  const size_t at = static_cast<size_t>(found - m_serials.begin());
  if (found != m_serials.end() && m_colliders[at] == &collider) {
    m_colliders[at] = nullptr;
    ++m_holes;
  }
  collider.m_serial = 0;
  if (collider.m_listening) collider.m_listening->contacts.clear();
}

void Physics::CloseHoles() {
  if (m_holes == 0) return;
  size_t kept = 0;
  for (size_t i = 0; i < m_colliders.size(); ++i) {
    if (!m_colliders[i]) continue;
    m_colliders[kept] = m_colliders[i];
    m_serials[kept++] = m_serials[i];
  }
  m_colliders.resize(kept);
  m_serials.resize(kept);
  m_holes = 0;
}

void Physics::Step() {
  CloseHoles();
  // A listener may remove colliders, add them or cast rays while the watches are told; none of it reaches the watches.
  std::vector<Watch> watches = std::move(m_watches);
  size_t watched = 0;
  for (size_t i = 0; i < m_colliders.size(); ++i) {
    if (i + 2 * kLookAhead < m_colliders.size()) PrefetchBytes(m_colliders[i + 2 * kLookAhead], kColliderBytes);
    Collider* collider = m_colliders[i];
    if (!collider->Listens()) continue;
    if (watched == watches.size()) watches.emplace_back();
    Watch& watch = watches[watched++];
    watch.collider = collider;
    watch.serial = collider->m_serial;
    watch.volume = collider->WorldVolume();
    watch.touching.clear();
  }
  watches.resize(watched);
  if (!watches.empty()) {
    FindContacts(watches);
    for (const Watch& watch : watches) Report(watch);
  }
  m_watches = std::move(watches);
}

// Only the listeners go into the grids; each of the other colliders just asks them. Listeners that hear the same layers
// and kinds share a grid, and a collider asks only the grids that hear its own layer and kinds: a crowd of listeners
// that lie close together and hear only some other layer never look for one another, nor do listeners that hear one
// kind alone look at a crowd of others that lies round them. Each listener's contacts come in the colliders' order,
// whatever order the grid finds them in.
void Physics::FindContacts(std::vector<Watch>& watches) const {
  std::vector<btDbvtVolume> bounds;
  bounds.reserve(watches.size());
  std::vector<ListenerGrid> grids;
  for (int listener = 0; listener < static_cast<int>(watches.size()); ++listener) {
    const Collider& collider = *watches[listener].collider;
    bounds.push_back(BoundsOf(watches[listener].volume));
    auto grid = std::ranges::find_if(
        grids, [&](const ListenerGrid& grid) { return grid.IsFor(collider.m_contactLayers, collider.m_contactKinds); });
    if (grid == grids.end()) grid = grids.insert(grid, ListenerGrid(collider.m_contactLayers, collider.m_contactKinds));
    grid->Add(listener, bounds.back());
  }
  for (ListenerGrid& grid : grids) grid.Build(bounds);

  std::vector<int> seen(watches.size(), -1);
  int asker = 0;
  for (size_t i = 0; i < m_colliders.size(); ++i) {
    // The step's first walk asked for every collider too, so long before that a crowd's have gone again by now.
    if (i + 2 * kLookAhead < m_colliders.size()) PrefetchBytes(m_colliders[i + 2 * kLookAhead], kColliderBytes);
    if (i + kLookAhead < m_colliders.size()) PrefetchBytes(m_colliders[i + kLookAhead]->GetNode(), sizeof(Node));
    Collider* other = m_colliders[i];
    const Node* node = other->GetNode();
    const LayerMask layer = MaskOf(node->Layer());
    std::optional<Volume> volume;
    std::optional<btDbvtVolume> query;
    for (const ListenerGrid& grid : grids) {
      if (!grid.Heard(layer, other->m_kinds)) continue;
      if (!volume) {
        volume = other->WorldVolume();
        query = BoundsOf(*volume);
      }
      grid.Near(*query, bounds, seen, asker, [&](int listener) {
        Watch& watch = watches[listener];
        if (watch.collider->GetNode() != node && Overlap(watch.volume, *volume)) {
          watch.touching.push_back({other->m_serial, other});
        }
      });
    }
    ++asker;
  }
}

// Any listener may disable or destroy any collider, so both sides are checked again before each call.
void Physics::Report(const Watch& watch) {
  Collider& self = *watch.collider;
  Collider::Listeners& listeners = *self.m_listening;
  const auto listening = [&] { return self.m_serial == watch.serial; };
  const auto tell = [&](const Collider::Listener& listener, Collider& other) {
    console::Guard("contact", [&] { listener(other); });
  };
  const auto holds = [](const std::vector<Collider::Contact>& contacts, const Collider::Contact& contact) {
    return std::ranges::binary_search(contacts, contact.serial, {}, &Collider::Contact::serial);
  };

  const std::vector<Collider::Contact> before = std::exchange(listeners.contacts, {});
  for (const Collider::Contact& contact : before) {
    if (listening() && contact.other && !holds(watch.touching, contact)) tell(listeners.onExit, *contact.other);
  }
  // Those next in line to enter are told of ahead, each again as it comes nearer, the nearest at the highest level.
  const auto isPresent = [](const Collider::Contact& contact) {
    return contact.other && contact.other->m_serial == contact.serial;
  };
  const auto tellAhead = [&](size_t next) {
    const size_t end = std::min(watch.touching.size(), next + Collider::kAheadLevels);
    for (size_t ahead = next; ahead < end && listeners.onEnterAhead; ++ahead) {
      const Collider::Contact& contact = watch.touching[ahead];
      if (holds(before, contact) || !isPresent(contact)) continue;
      const int level = Collider::kAheadLevels - 1 - static_cast<int>(ahead - next);
      console::Guard("contact", [&] { listeners.onEnterAhead(*contact.other, level); });
    }
  };
  listeners.contacts.reserve(watch.touching.size());
  for (size_t at = 0; at < watch.touching.size(); ++at) {
    if (!listening()) return;
    const Collider::Contact& contact = watch.touching[at];
    if (listeners.onEnterAhead) tellAhead(at + 1);
    const bool stays = holds(before, contact);
    const bool present = isPresent(contact);
    if (stays || present) listeners.contacts.push_back(contact);
    const Collider::Listener& listener = stays ? listeners.onStay : listeners.onEnter;
    if (present && listener) tell(listener, *contact.other);
  }
}

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Add<SphereCollider, BoxCollider, CapsuleCollider, CharacterMover>();
}

}  // namespace emberwick::engine
