// Hands the events that a rig's states announce on entering and leaving to listeners, by name.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/animator.h"

namespace emberwick::framework {

// Takes the event's parameter and the state that announced it.
using SignalDelegate = Delegate<void(const std::string&, const engine::AnimatorStateInfo&)>;

// Stands for one registered listener. Dropping it leaves the listener in place.
class SignalHandle {
 public:
  SignalHandle() = default;
  explicit SignalHandle(std::weak_ptr<SignalDelegate> slot) : m_slot(std::move(slot)) {}

  // Unregisters the listener. Harmless when that has happened already.
  void Dispose() const {
    if (const auto slot = m_slot.lock()) *slot = {};
  }

 private:
  std::weak_ptr<SignalDelegate> m_slot;
};

class SignalList {
 public:
  SignalHandle AddSignalDelegate(SignalDelegate eventData);
  // In order of registration. A listener may dispose of any handle meanwhile.
  void Dispacher(const std::string& parameter, const engine::AnimatorStateInfo& stateInfo) const;
  void Dispose();

 private:
  std::vector<std::shared_ptr<SignalDelegate>> m_actionList;
};

// Sits on the animator's node. Names are case-sensitive.
class AnimatorEventDispatcher : public engine::Component {
 public:
  SignalHandle ListenEvent(const std::string& eventName, SignalDelegate eventDelegate);
  // Calls `complete` at the next such event only.
  void WaitEvent(const std::string& eventName, SignalDelegate complete);
  // For a routine: `co_yield dispatcher->WaitEvent("landed")`.
  engine::Wait WaitEvent(const std::string& eventName);

  void Dispatch(const std::string& eventName, const std::string& eventParam,
                const engine::AnimatorStateInfo& animatorStateInfo) const;

 protected:
  void OnCreated() override;

 private:
  std::unordered_map<std::string, SignalList> m_listeners;
};

}  // namespace emberwick::framework
