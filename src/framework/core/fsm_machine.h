// The small state machine under the game's states, the init chains, scene changes and every unit.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/base/object.h"

namespace emberwick::framework {

// T is the data that the machine's owner passes to every call.
template <class T>
class IState : public Object {
 public:
  virtual void Enter(T& data) {}
  virtual void Update(T& data) {}
  virtual void Release(T& data) {}
};

// Owns its states. One that is dropped stays readable until the end of the frame.
template <class T, class U = IState<T>>
class FSMMachine {
 public:
  virtual ~FSMMachine() = default;

  // Asks for a transition at the next Update, in place of any that was asked for before.
  void NextState(std::unique_ptr<U> nextState) { Retire(std::exchange(m_nextState, std::move(nextState))); }
  template <std::derived_from<U> State, class... Args>
  State* NextState(Args&&... args) {
    NextState(std::make_unique<State>(std::forward<Args>(args)...));
    return static_cast<State*>(m_nextState.get());
  }

  // Updates the current state, then carries out a pending transition. One that Enter or Release asks for is carried
  // out by the next Update.
  virtual void Update(T& data) {
    if (m_curState) m_curState->Update(data);
    if (!m_nextState) return;
    m_entering = std::move(m_nextState);
    try {
      if (m_curState) m_curState->Release(data);
      m_entering->Enter(data);
    } catch (...) {
      // Trying again would release the old state, and enter the new one, once more in every frame.
      FinishTransition();
      throw;
    }
    FinishTransition();
  }

  // The current state or, before there is one, the pending state.
  U* GetState() const { return m_curState ? m_curState.get() : GetNextState(); }
  U* GetNextState() const { return m_nextState ? m_nextState.get() : m_entering.get(); }
  U* GetPreState() const { return m_preState.get(); }

 private:
  void FinishTransition() { Retire(std::exchange(m_preState, std::exchange(m_curState, std::move(m_entering)))); }

  std::unique_ptr<U> m_curState;
  std::unique_ptr<U> m_nextState;
  std::unique_ptr<U> m_entering;
  std::unique_ptr<U> m_preState;
};

}  // namespace emberwick::framework
