#include "engine/physics/physics.h"

#include "engine/physics/character_mover.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/scene/world.h"

namespace emberwick::engine {
namespace {

btDbvtVolume BoundsOf(const Volume& volume) {
  const Vec3 reach = volume.Reach();
  return btDbvtVolume::FromCE({volume.center.x, volume.center.y, volume.center.z}, {reach.x, reach.y, reach.z});
}

struct LeafCollector final : btDbvt::ICollide {
  using btDbvt::ICollide::Process;
  void Process(const btDbvtNode* leaf) override { found.push_back(leaf->data); }

  std::vector<void*> found;
};

}  // namespace

Physics& Physics::Instance() { return World::Current().Service<Physics>(); }

Physics::Physics() { World::Current().On(Phase::Physics).Add({this, &Physics::Step}); }

std::optional<RayHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                       LayerMask layers) const {
  const Vec3 heading = Normalized(direction);
  std::optional<RayHit> nearest;
  for (Collider* collider : m_colliders) {
    if (!(layers & MaskOf(collider->GetNode()->Layer()))) continue;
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
    if (!(layers & MaskOf(collider->GetNode()->Layer())) || (solidOnly && !collider->IsSolid())) continue;
    if (Overlap(sphere, collider->WorldVolume())) found.push_back(collider);
  }
  return found;
}

void Physics::Add(Collider& collider) {
  collider.m_serial = ++m_lastSerial;
  m_colliders.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
  const auto found = std::ranges::lower_bound(m_colliders, collider.m_serial, {}, &Collider::m_serial);
  if (found != m_colliders.end() && *found == &collider) m_colliders.erase(found);
  collider.m_serial = 0;
  collider.m_contacts.clear();
}

void Physics::Step() {
  std::vector<Watch> watches;
  for (Collider* collider : m_colliders) {
    if (collider->Listens()) watches.push_back({collider, collider->m_serial, collider->WorldVolume()});
  }
  if (watches.empty()) return;
  FindContacts(watches);
  for (const Watch& watch : watches) Report(watch);
}

// Only the listeners go into the trees; each of the other colliders just asks them. Listeners that hear the same layers
// share a tree, and a collider asks only the trees that hear its own layer: a crowd of listeners that lie close
// together and hear only some other layer never look for one another.
void Physics::FindContacts(std::vector<Watch>& watches) const {
  std::vector<std::pair<LayerMask, std::unique_ptr<btDbvt>>> trees;
  for (Watch& watch : watches) {
    const LayerMask heard = watch.collider->m_contactLayers;
    auto tree = std::ranges::find(trees, heard, &std::pair<LayerMask, std::unique_ptr<btDbvt>>::first);
    if (tree == trees.end()) tree = trees.insert(tree, {heard, std::make_unique<btDbvt>()});
    tree->second->insert(BoundsOf(watch.volume), &watch);
  }

  LeafCollector near;
  btNodeStack stack;
  for (Collider* other : m_colliders) {
    const Node* node = other->GetNode();
    const LayerMask layer = MaskOf(node->Layer());
    std::optional<Volume> volume;
    for (const auto& [heard, tree] : trees) {
      if (!(heard & layer)) continue;
      if (!volume) volume = other->WorldVolume();
      near.found.clear();
      tree->collideTVNoStackAlloc(tree->m_root, BoundsOf(*volume), stack, near);
      for (void* found : near.found) {
        Watch& watch = *static_cast<Watch*>(found);
        if (watch.collider->GetNode() != node && Overlap(watch.volume, *volume)) {
          watch.touching.push_back({other->m_serial, other});
        }
      }
    }
  }
}

// Any listener may disable or destroy any collider, so both sides are checked again before each call.
void Physics::Report(const Watch& watch) {
  Collider& self = *watch.collider;
  const auto listening = [&] { return self.m_serial == watch.serial; };
  const auto tell = [&](const Collider::Listener& listener, Collider& other) {
    console::Guard("contact", [&] { listener(other); });
  };
  const auto holds = [](const std::vector<Collider::Contact>& contacts, const Collider::Contact& contact) {
    return std::ranges::binary_search(contacts, contact.serial, {}, &Collider::Contact::serial);
  };

  const std::vector<Collider::Contact> before = std::exchange(self.m_contacts, {});
  for (const Collider::Contact& contact : before) {
    if (listening() && contact.other && !holds(watch.touching, contact)) tell(self.m_onExit, *contact.other);
  }
  self.m_contacts.reserve(watch.touching.size());
  for (const Collider::Contact& contact : watch.touching) {
    if (!listening()) return;
    const bool stays = holds(before, contact);
    const bool present = contact.other && contact.other->m_serial == contact.serial;
    if (stays || present) self.m_contacts.push_back(contact);
    const Collider::Listener& listener = stays ? self.m_onStay : self.m_onEnter;
    if (present && listener) tell(listener, *contact.other);
  }
}

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Add<SphereCollider, BoxCollider, CapsuleCollider, CharacterMover>();
}

}  // namespace emberwick::engine
