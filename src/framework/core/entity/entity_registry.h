// Owns every live entity, hands out their ids and lists the components to tick.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/core/entity/entity.h"
#include "framework/core/singleton.h"

namespace emberwick::framework {

// Ids are consecutive. They start from the clock's ticks written backwards, so two runs start far apart.
class IdFactory : public Singleton<IdFactory> {
 public:
  int64_t NewInstanceId();

 private:
  int64_t m_baseRevertTicks = 0;
};

// The entities of one type, which it owns, oldest first. Each entity holds its own links in the chain and knows its
// kind, so that one leaves without a search, and a crowd's leaving touches little but the entities themselves.
class EntityKind {
 public:
  EntityKind() = default;
  EntityKind(const EntityKind&) = delete;
  EntityKind& operator=(const EntityKind&) = delete;
  // Frees its entities, the oldest first.
  ~EntityKind();

  void Append(std::unique_ptr<Entity> entity);
  std::unique_ptr<Entity> Unlink(Entity* entity);

  Entity* oldest = nullptr;
  Entity* youngest = nullptr;
  size_t count = 0;
};

class EntityRegistry : public Singleton<EntityRegistry> {
 public:
  // The live entities of exactly this type, oldest first.
  template <class T>
  std::vector<T*> Entities() {
    std::vector<T*> entities;
    const Kind& kind = m_entities[&typeid(T)];
    entities.reserve(kind.count);
    for (Entity* entity = kind.oldest; entity; entity = entity->m_kindYounger)
      entities.push_back(static_cast<T*>(entity));
    return entities;
  }
  size_t EntityCount() const;
  std::vector<const Entity*> AllEntities() const;
  size_t ComponentCount() const;

  // Updates the enabled components from last to first. One added meanwhile waits for the next frame.
  void UpdateComponents();

 private:
  friend class Component;
  friend class Entity;
  friend class MasterEntity;

  void Adopt(std::unique_ptr<Entity> entity);
  std::unique_ptr<Entity> Surrender(Entity* entity);
  void Enlist(Component* component);
  // What a component's SetEnable and Destroy tell the list of those that may update.
  static void NoteEnable(Component& component);
  static void Unlist(Component& component);
  // Asks for what the component's Unlist reads of the list of updaters, a level of pointers for each level from 0 up.
  static void AskAheadOfUnlist(const Component& component, int level);

  // A component that may update, with a copy of its enable flag: the frame reads these in a row, and touches only
  // the components that are enabled.
  struct Updater {
    Handle<Component> component;
    bool enabled = false;
    bool dropped = false;
  };

  Updater* SlotOf(Component& component);
  void Drop(Updater& updater, Component* component);
  void SqueezeUpdaters();

  static constexpr size_t kFirstSqueeze = 64;
  // One entry in this many may be a gap.
  static constexpr size_t kGapShare = 4;

  // Oldest first. Outlives the entities, whose components leave it as they go.
  std::vector<Updater> m_updaters;
  // Dropped entries stay as gaps until they are a good share of the list, so that squeezing them out, which tells
  // each component its new place, happens seldom.
  size_t m_dropped = 0;
  using Kind = EntityKind;
  // A blow makes and ends actions of two kinds in turn, so the last two kinds asked for are kept at hand; the table
  // never lets go of a kind, and its entries never move.
  Kind& EntitiesOf(const std::type_info& type);
  std::unordered_map<const std::type_info*, Kind> m_entities;
  std::array<std::pair<const std::type_info*, Kind*>, 2> m_recentKinds{};
  // Every component made, the dead among them squeezed out now and then.
  std::vector<Handle<Component>> m_allComponents;
  size_t m_squeezeAt = kFirstSqueeze;
  std::unique_ptr<Entity> m_master;
};

}  // namespace emberwick::framework
