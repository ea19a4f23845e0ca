/*
 * Passes the events raised by an animator's states to the listeners registered under the event's
 * name. OnCreated subscribes to the animator, Dispatch looks up the name's SignalList, and the
 * list calls its delegates in turn. Each delegate sits in a shared slot to which its SignalHandle
 * points weakly; disposing empties the slot, and the empty ones are swept out at the next
 * registration under that name.
 */
#include "framework/presentation/models/animator_event_dispatcher.h"

#include "engine/scene/node.h"

namespace emberwick::framework {

using engine::AnimatorStateInfo;

SignalHandle SignalList::AddSignalDelegate(SignalDelegate eventData) {
  std::erase_if(m_actionList, [](const auto& slot) { return !*slot; });
  return SignalHandle(m_actionList.emplace_back(std::make_shared<SignalDelegate>(std::move(eventData))));
}

void SignalList::Dispacher(const std::string& parameter, const AnimatorStateInfo& stateInfo) const {
  // The copy keeps the slots alive and the loop valid while listeners register others, which are
  // first called at the next event.
  for (const auto& slot : std::vector(m_actionList)) (*slot)(parameter, stateInfo);
}

void SignalList::Dispose() {
  for (const auto& slot : std::exchange(m_actionList, {})) *slot = {};
}

void AnimatorEventDispatcher::OnCreated() {
  auto* animator = GetNode()->GetComponent<engine::Animator>();
  if (!animator) return;
  animator->StateEventRaised.Add({this, [this](const engine::StateEvent& event, const AnimatorStateInfo& state) {
                                    Dispatch(event.name, event.parameter, state);
                                  }});
}

SignalHandle AnimatorEventDispatcher::ListenEvent(const std::string& eventName, SignalDelegate eventDelegate) {
  return m_listeners[eventName].AddSignalDelegate(std::move(eventDelegate));
}

void AnimatorEventDispatcher::WaitEvent(const std::string& eventName, SignalDelegate complete) {
  // Made empty and filled in below, because the listener must capture the handle before
  // ListenEvent can return it.
  const auto handle = std::make_shared<SignalHandle>();
  const auto once = [handle, complete = std::move(complete)](const std::string& parameter,
                                                             const AnimatorStateInfo& state) {
    handle->Dispose();
    complete(parameter, state);
  };
  *handle = ListenEvent(eventName, {this, once});
}

engine::Wait AnimatorEventDispatcher::WaitEvent(const std::string& eventName) {
  // Shared, as the listener and the wait both outlive this call. Listening starts now, so an
  // earlier event does not end the wait.
  const auto dispatched = std::make_shared<bool>(false);
  WaitEvent(eventName, {this, [dispatched](const std::string&, const AnimatorStateInfo&) { *dispatched = true; }});
  return engine::wait::Until([dispatched] { return *dispatched; });
}

void AnimatorEventDispatcher::Dispatch(const std::string& eventName, const std::string& eventParam,
                                       const AnimatorStateInfo& animatorStateInfo) const {
  const auto found = m_listeners.find(eventName);
  if (found != m_listeners.end()) found->second.Dispacher(eventParam, animatorStateInfo);
}

}  // namespace emberwick::framework
