// Callbacks put off until the frame loop comes round.
#pragma once

#include <any>
#include <deque>
#include <utility>
#include <vector>

#include "engine/base/delegate.h"
#include "framework/core/singleton.h"

namespace emberwick::framework {

class ActionList : public Singleton<ActionList> {
 public:
  using ArgumentAction = Delegate<void(const std::any&)>;

  void Add(Delegate<> action);
  // Ignored while the same callback is waiting: the first argument holds.
  void Add(ArgumentAction action, std::any o);
  // Runs each callback once, those queued meanwhile too. One that throws is logged.
  void Update();

  // Stays set after it has run.
  void SetLoginServer(Delegate<> action) { m_loginServer = std::move(action); }
  void ExeLoginServer() const { m_loginServer(); }
  // Runs once.
  void SetGameServer(Delegate<> action) { m_gameServer = std::move(action); }
  void ExeGameServer() { std::exchange(m_gameServer, {})(); }

 private:
  std::deque<Delegate<>> m_action;
  std::vector<std::pair<ArgumentAction, std::any>> m_actionArgs;
  Delegate<> m_loginServer;
  Delegate<> m_gameServer;
};

}  // namespace emberwick::framework
