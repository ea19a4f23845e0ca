// The world's colliders: finds their contacts in each fixed step, and casts rays among them.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"

namespace emberwick::engine {

// For whatever flies on an arc; the engine itself lets nothing fall.
inline const Vec3 kGravity{0.f, -9.81f, 0.f};

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point{0.f};
  float distance = 0.f;
};

class Physics final : public Object {
 public:
  static Physics& Instance();
  Physics();

  // The first collider on the given layers that the ray enters.
  std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction,
                                float maxDistance = std::numeric_limits<float>::max(),
                                LayerMask layers = kAllLayers) const;
  // The enabled colliders on the given layers that a sphere touches, in the order they were enabled; with
  // `solidOnly`, only the solid ones.
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask layers = kAllLayers,
                                       bool solidOnly = false) const;

 private:
  friend class Collider;

  // A listening collider and what it touches in this step.
  struct Watch {
    Collider* collider;
    uint64_t serial;
    Volume volume;
    std::vector<Collider::Contact> touching;
  };

  void Add(Collider& collider);
  // Leaves a hole where the collider stood, which the next step or addition closes with all the others in one pass: a
  // crowd that leaves at once would otherwise move the rest of the list once for each of its members.
  void Remove(Collider& collider);
  void CloseHoles();
  void Step();
  void FindContacts(std::vector<Watch>& watches) const;
  static void Report(const Watch& watch);

  // Ordered by serial, with a null for each collider removed since the holes were last closed; the serials beside them,
  // which the holes keep.
  std::vector<Collider*> m_colliders;
  std::vector<uint64_t> m_serials;
  size_t m_holes = 0;
  uint64_t m_lastSerial = 0;
  // A step's watches, whose lists keep their room from step to step.
  std::vector<Watch> m_watches;
};

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace emberwick::engine
