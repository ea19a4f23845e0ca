// The first code that runs: the start scene's component, which prepares the process and drives the launcher chain.
#pragma once

#include "app/launcher/init_state.h"
#include "app/launcher/loader_info.h"
#include "engine/scene/component.h"

namespace emberwick::app {

class LauncherStart : public engine::Component {
 public:
  static constexpr int kTargetFrameRate = 60;

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

  LoaderInfo m_settings{.m_loginIp = "127.0.0.1", .m_loginPort = 30005};
  InitStatesMachine m_machine;
  InitStatesData m_data{&m_machine};
};

}  // namespace emberwick::app
