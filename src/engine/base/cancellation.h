// Asks pending waits to end early.
#pragma once

#include <memory>

#include "engine/base/signal.h"

namespace emberwick {

// Copies share one state, so a token is passed by value. A default token is live and can be cancelled.
class CancellationToken {
 public:
  bool IsCancelled() const { return m_state->cancelled; }

  // `action` runs once, at the cancellation; it does not run when that is already past.
  void Add(Delegate<> action) const { m_state->actions.Add(std::move(action)); }
  void Remove(const Delegate<>& action) const { m_state->actions.Remove(action); }

  void Cancel() const {
    if (std::exchange(m_state->cancelled, true)) return;
    std::exchange(m_state->actions, {}).Emit();
  }

  bool operator==(const CancellationToken&) const = default;

 private:
  struct State {
    bool cancelled = false;
    Signal<> actions;
  };

  std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace emberwick
