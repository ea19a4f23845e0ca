// What the launcher's chain and the game's init chain share.
#pragma once

#include <string_view>

#include "engine/base/handle.h"
#include "framework/core/fsm_machine.h"

namespace emberwick::framework {
class UISplash;
}  // namespace emberwick::framework

namespace emberwick::app {

struct InitStatesData;

using InitState = framework::IState<InitStatesData>;
using InitStatesMachine = framework::FSMMachine<InitStatesData>;

struct InitStatesData {
  // Finds the splash screen under the UI root and activates it.
  void OpenSplash();
  // These two do nothing without a splash screen.
  void ShowText(std::string_view key) const;
  void ShowProgress(float fraction) const;

  InitStatesMachine* m_machine = nullptr;
  Handle<framework::UISplash> m_splash;
};

// A step that hands over to `Next` in the first update after it has become ready.
template <class Next>
class InitStep : public InitState {
 public:
  void Update(InitStatesData& data) override {
    if (std::exchange(m_isSuccess, false)) data.m_machine->NextState<Next>();
  }

 protected:
  void Succeed() { m_isSuccess = true; }

 private:
  bool m_isSuccess = false;
};

}  // namespace emberwick::app
