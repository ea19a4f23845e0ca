// Trigger volumes: shapes on a node that report what enters, stays in and leaves them. Nothing is ever pushed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/base/handle.h"
#include "engine/physics/volume.h"
#include "engine/scene/node.h"

namespace emberwick::engine {

// Colliders are told apart by kinds as well as by their nodes' layers, each kind a bit of a mask.
using ContactKinds = uint32_t;
inline constexpr ContactKinds kFirstKind = 1;
inline constexpr ContactKinds kAllKinds = ~ContactKinds{0};

// Takes part while it is enabled on an active node, and follows the node's position, rotation and scale.
//
// Contacts are found in each fixed step, and only for a collider that has a listener: two without one are never
// tested. A listener hears only the colliders on the layers and of the kinds that it hears. Whatever already stands
// inside a new or newly enabled collider enters it in the next step. Listeners, and the contacts of each, come in the
// order in which the colliders were enabled. A collider that is disabled or destroyed hears nothing more, even within
// the step; the others hear a disabled one leave, but not a destroyed one.
class Collider : public Component {
 public:
  // Receives the other collider; its node carries the unit.
  using Listener = Delegate<void(Collider& other)>;
  // Receives a collider that is about to enter, and how near it is: see SetOnEnterAhead.
  using AheadListener = Delegate<void(Collider& other, int level)>;
  // How many contacts ahead a collider that is to enter is first told of.
  static constexpr int kAheadLevels = 3;

  void SetOnEnter(Listener listener) { Listening().onEnter = std::move(listener); }
  // In every later step for as long as the contact lasts.
  void SetOnStay(Listener listener) { Listening().onStay = std::move(listener); }
  void SetOnExit(Listener listener) { Listening().onExit = std::move(listener); }
  // While the colliders that entered in a step are told one by one, each of the next ones to enter is told of here
  // first, once at every contact that comes before it, with a level from 0, as it is first told of, up to
  // kAheadLevels - 1, just before it enters. A listener that reads much of each collider it hears of may ask there for
  // that memory, a level of pointers for each level, each reading only what the one before it asked for. It must change
  // nothing: a listener may still disable or destroy the collider before its turn comes.
  void SetOnEnterAhead(AheadListener listener) { Listening().onEnterAhead = std::move(listener); }

  // The layers that this collider hears of; all unless set.
  void SetContactLayers(LayerMask mask) { m_contactLayers = mask; }
  // The kinds that this collider is of; the first alone unless set.
  ContactKinds Kinds() const { return m_kinds; }
  void SetKinds(ContactKinds kinds) { m_kinds = kinds; }
  // The kinds that this collider hears of; all unless set. A listener that cares for one kind of collider alone hears
  // nothing of a crowd of others, and costs nothing for them.
  void SetContactKinds(ContactKinds kinds) { m_contactKinds = kinds; }

  const Vec3& Center() const { return m_center; }
  void SetCenter(const Vec3& center) { m_center = center; }

  // A solid collider is ground or wall for a character mover; every collider is a trigger all the same.
  bool IsSolid() const { return m_solid; }
  void SetSolid(bool solid) { m_solid = solid; }

  Volume WorldVolume() const;

  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  // Sets the extents and the radius for a node of the given world scale.
  virtual void Shape(const Vec3& scale, Volume& volume) const = 0;

 private:
  friend class Physics;

  struct Contact {
    uint64_t serial;
    Handle<Collider> other;
  };

  // What only a collider with a listener needs.
  struct Listeners {
    Listener onEnter;
    Listener onStay;
    Listener onExit;
    AheadListener onEnterAhead;
    // Ordered by serial.
    std::vector<Contact> contacts;
  };

  bool Listens() const { return m_listening && (m_listening->onEnter || m_listening->onStay || m_listening->onExit); }
  // Made with the first listener and kept for the collider's life, so that a listener may set another while it is
  // being called.
  Listeners& Listening();

  // Each step reads the volume of every collider, and few of them listen: so what a step reads of one lies together,
  // and the listeners apart.
  Vec3 m_center{0.f};
  bool m_solid = false;
  LayerMask m_contactLayers = kAllLayers;
  ContactKinds m_kinds = kFirstKind;
  ContactKinds m_contactKinds = kAllKinds;
  // New with each enabling; 0 while the collider takes no part.
  uint64_t m_serial = 0;
  std::unique_ptr<Listeners> m_listening;
};

class SphereCollider final : public Collider {
 public:
  float Radius() const { return m_radius; }
  void SetRadius(float radius) { m_radius = radius; }

  void Describe(Fields& fields) override;

 private:
  void Shape(const Vec3& scale, Volume& volume) const override;

  float m_radius = 0.5f;
};

class BoxCollider final : public Collider {
 public:
  const Vec3& Size() const { return m_size; }
  void SetSize(const Vec3& size) { m_size = size; }

  void Describe(Fields& fields) override;

 private:
  void Shape(const Vec3& scale, Volume& volume) const override;

  Vec3 m_size{1.f};
};

// Stands along the node's y axis. The height includes both caps.
class CapsuleCollider final : public Collider {
 public:
  float Radius() const { return m_radius; }
  void SetRadius(float radius) { m_radius = radius; }
  float Height() const { return m_height; }
  void SetHeight(float height) { m_height = height; }

  void Describe(Fields& fields) override;

 private:
  void Shape(const Vec3& scale, Volume& volume) const override;

  float m_radius = 0.5f;
  float m_height = 2.f;
};

}  // namespace emberwick::engine
