// A piece of behaviour or appearance on a node.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/routine.h"

namespace emberwick::engine {

class Component;
class Fields;
class Node;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

// The constructor runs before there is a node, and also for the inert copies inside templates: set up in OnCreated.
// An error thrown by a hook is logged, and the frame goes on.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node* GetNode() const { return m_node; }

  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return m_running; }

  // Takes this component off its node, which stays. Its hooks run inside the call.
  void DestroyComponent();

  // The routine stops when the node is deactivated or this component destroyed. On an inactive node none starts.
  RoutineHandle StartRoutine(Routine routine);
  static void StopRoutine(const RoutineHandle& routine);
  void StopAllRoutines();

  // Lists the fields that templates set and clones copy. Everything else starts afresh in a clone.
  virtual void Describe(Fields& fields) {}

 protected:
  // Inside the call that adds or clones the component, whether or not its node is active. In a clone, the whole tree
  // stands with its fields set by then, and parents come before children.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Once, before the first frame in which the component is active and enabled.
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  // The node or one of its ancestors has a new parent. Runs only for a component that asks for it in its constructor
  // with HearParentChanges(), so that a tree with none moves without being walked.
  virtual void OnParentChanged() {}
  // A direct child was added, removed, moved in the order, activated or deactivated.
  virtual void OnChildrenChanged() {}

  void HearParentChanges() { m_hearsParentChanges = true; }

 private:
  friend class Node;
  friend class TemplateBuilder;
  friend class Cloner;
  friend class TickLists;

  enum Tick { kFixedStep, kFrame, kLateFrame, kTickCount };
  enum class Stage : uint8_t { Inert, Created, Destroying };
  static constexpr int kNotListed = -1;

  // Override these like the hooks above. They are private because a component that does not override one is dropped
  // from that list the first time it is called.
  virtual void OnFixedStep() { m_ignoresTick[kFixedStep] = true; }
  virtual void OnFrame() { m_ignoresTick[kFrame] = true; }
  virtual void OnLateFrame() { m_ignoresTick[kLateFrame] = true; }

  void RunHook(void (Component::*hook)());
  void Create();
  // Runs the enable or disable hook if one is owed.
  void SyncRunning();
  void Shut();

  // The flags that the frame's walk reads after each hook come first, where they share the object's first cache line
  // with the hook's address; the node follows, which nearly every hook reads.
  std::array<bool, kTickCount> m_ignoresTick{};
  Stage m_stage = Stage::Inert;
  bool m_enabled = true;
  bool m_running = false;
  bool m_started = false;
  Node* m_node = nullptr;
  std::array<int, kTickCount> m_tickSlots{kNotListed, kNotListed, kNotListed};
  bool m_hearsParentChanges = false;
  ComponentFactory m_factory = nullptr;
  std::vector<RoutineHandle> m_routines;
};

}  // namespace emberwick::engine
