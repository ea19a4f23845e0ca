// The base of the pieces that a unit's behaviour is split into.
#pragma once

#include <any>

#include "engine/base/object.h"

namespace emberwick::battle {

class SceneObjectBase;

// Not an engine component: its unit creates, wakes, updates and destroys it.
class SceneObjectComponent : public Object {
 public:
  // Set before Awake.
  SceneObjectBase* Owner() const { return m_owner; }
  bool IsDisposed() const { return !IsAlive(); }

  // The flag does not gate Update.
  bool Enable() const { return m_enable; }
  bool IsDisable() const { return !m_enable; }
  void SetEnable(bool enable);

  // Runs OnDestroy; a failure in it is logged and goes no further.
  static void Destroy(SceneObjectComponent& component);

 protected:
  virtual bool DefaultEnable() const { return true; }
  // A component added with data gets the second of each pair in place of the first.
  virtual void Awake() {}
  virtual void Awake(const std::any& awakeData) {}
  virtual void Setup() {}
  virtual void Setup(const std::any& setupData) {}
  // Never called by the unit: a component that needs it calls it itself.
  virtual void Start() {}
  // Each frame. One that does not define it is not called again.
  virtual void Update() { m_updates = false; }
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Asks for the memory that OnDestroy reads beyond the component itself, a level of pointers for each level from 0
  // up, each reading only what the one before it asked for (see SceneObjectBase::AskAheadOfDispose).
  virtual void AskAheadOfDestroy(int level) const {}

 private:
  friend class SceneObjectBase;

  SceneObjectBase* m_owner = nullptr;
  bool m_enable = false;
  bool m_updates = true;
};

}  // namespace emberwick::battle
