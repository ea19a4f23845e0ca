/*
 * Queues callbacks and runs them on Update, the plain ones before those with an argument.
 */
#include "framework/core/threading/action_list.h"

#include <algorithm>

#include "engine/base/console.h"

namespace emberwick::framework {

void ActionList::Add(Delegate<> action) {
  if (action) m_action.push_back(std::move(action));
}

void ActionList::Add(ArgumentAction action, std::any o) {
  if (!action || std::ranges::any_of(m_actionArgs, [&](const auto& queued) { return queued.first == action; })) return;
  m_actionArgs.emplace_back(std::move(action), std::move(o));
}

void ActionList::Update() {
  while (!m_action.empty()) {
    const Delegate<> action = std::move(m_action.front());
    m_action.pop_front();
    console::Guard("queued action", action);
  }
  // The list is emptied before the calls, so a callback with an argument that one of them queues
  // waits for the next Update.
  for (const auto& queued : std::exchange(m_actionArgs, {})) {
    console::Guard("queued action", [&] { queued.first(queued.second); });
  }
}

}  // namespace emberwick::framework
