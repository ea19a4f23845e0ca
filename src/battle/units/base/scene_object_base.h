// The root of everything that lives in a battle or in the city: heroes, monsters, chests, traps, drops and the rest.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "battle/units/base/char_info.h"
#include "battle/units/base/scene_object_component.h"
#include "engine/scene/node.h"

namespace emberwick::battle {

// A unit sits on a node of its own. Dying and being disposed of are separate: only Dispose, called by whoever owns
// the unit, tears it down.
class SceneObjectBase : public engine::Component {
 public:
  // Null until the subclass has made its record.
  CombatCharInfoBase* Info() const { return m_baseInfo.get(); }
  float GetRadius() const { return m_radius; }
  virtual bool IsDead() const { return m_isDead; }
  virtual void SetIsDead(bool isDead) { m_isDead = isDead; }
  bool IsDispose() const { return m_isDispose; }
  // From the start of Dispose, which takes the unit's components and its event handlers down first.
  bool IsDisposing() const { return m_isDisposing; }

  // Destroys the components without disabling them, runs OnDispose and destroys the node. Only the first call counts.
  // The unit and its components stay readable until the frame ends.
  void Dispose();
  // Asks for the memory that Dispose will read, a level of pointers for each level from 0 up: a level reads only what
  // the one before it asked for, so the levels are best asked for one after the other with other work between them,
  // as a crowd's removal asks for those of the bodies that follow the one it removes.
  void AskAheadOfDispose(int level) const;
  static constexpr int kAskAheadLevels = 8;

  engine::Node* GetTrans() const { return GetNode(); }
  Vec3 GetPos() const { return GetNode()->Position(); }
  Quat GetRotation() const { return GetNode()->Rotation(); }
  // Takes its height from the navigation mesh, where there is one.
  void SetPosition(const Vec3& pos);
  // Keeps the given height.
  void SetPositionTick(const Vec3& pos);
  // Keeps the given height, and does not run OnSetPosition.
  void SetPosition(float x, float y, float z) { GetNode()->SetPosition({x, y, z}); }
  void SetDir(const Quat& rotation);
  void SetActive(bool active) { GetNode()->SetActive(active); }
  virtual void MoveTo(Vec3 pos) {}

  // Wakes, sets up and enables a new T, which is then updated after those added before it. A unit has one component
  // of a type: a second throws std::logic_error.
  template <class T>
  T* AddSceneComponent(const std::any& initData = {}) {
    return static_cast<T*>(Add(std::make_unique<T>(), initData));
  }
  // Finds a component by the exact type that it was added as; null when there is none.
  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(GetSceneComponent(typeid(T)));
  }
  SceneObjectComponent* GetSceneComponent(const std::type_info& type) const;
  template <class T>
  bool HasSceneComponent() const {
    return GetSceneComponent(typeid(T)) != nullptr;
  }
  // Disables and destroys the T. Throws std::logic_error when there is none.
  template <class T>
  void RemoveSceneComponent() {
    Remove(typeid(T));
  }

 protected:
  // Subclasses make their record and add their components here.
  virtual void OnAwake() {}
  virtual void OnStart() {}
  // Before the components' updates.
  virtual void OnUpdate() {}
  virtual void OnDispose() = 0;
  // Asks for the memory that OnDispose will read, from level 1 up: level 1 may read what AskAheadOfDispose asked for
  // at level 0, the unit's own first lines.
  virtual void AskAheadOfOwnDispose(int level) const {}
  virtual void OnSetPosition() {}
  virtual void OnSetRotationOrDir() {}
  virtual void OnDead() { GetNode()->Destroy(); }

  // Gives the unit a fresh record of the subclass's kind.
  template <class T>
  T* CreateInfo() {
    m_baseInfo = std::make_unique<T>();
    return static_cast<T*>(m_baseInfo.get());
  }
  void SetRadius(float radius) { m_radius = radius; }

 private:
  void OnCreated() final { OnAwake(); }
  void OnStarted() final { OnStart(); }
  void OnFrame() final;
  // There is no fixed-step hook here: a unit with work of its own in each fixed step overrides OnFixedStep, and the
  // others stay off the fixed-step list, which a horde would otherwise walk for nothing.

  SceneObjectComponent* Add(std::unique_ptr<SceneObjectComponent> component, const std::any& initData);
  void Remove(const std::type_info& type);

  std::unique_ptr<CombatCharInfoBase> m_baseInfo;
  float m_radius = 0.25f;
  bool m_isDead = false;
  bool m_isDisposing = false;
  bool m_isDispose = false;
  // In the order of registering, which precedes a component's Awake.
  std::vector<std::unique_ptr<SceneObjectComponent>> m_components;
  // In the order of updating. A removed component leaves a null, so that a walk in progress is not disturbed.
  std::vector<SceneObjectComponent*> m_componentList;
};

}  // namespace emberwick::battle
