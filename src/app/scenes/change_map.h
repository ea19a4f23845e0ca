// The runner of one scene change, from showing the loading panel to hiding it.
#pragma once

#include "app/scenes/scene_logic.h"
#include "engine/scene/component.h"
#include "framework/core/fsm_machine.h"

namespace emberwick::app {

class UILoadingPanel;
struct SceneStateData;

using SceneState = framework::IState<SceneStateData>;
using SceneFSM = framework::FSMMachine<SceneStateData>;

struct SceneStateData {
  void SetPer(float progress) const;

  SceneFSM* Machine = nullptr;
  Handle<UILoadingPanel> LoadingPanel;
  bool ChangeOverFlag = false;
  // Null for the city.
  std::shared_ptr<game::BattleMode> Mode;
  int32_t ToMapId = 0;
};

// Start one with SceneLogic::ChangeMap. Destroying its node gives the change up.
class ChangeMap : public engine::Component {
 public:
  // Null between changes.
  static ChangeMap* Running() { return s_running.Get(); }

  void CreateMapType(std::shared_ptr<game::BattleMode> mode, int32_t mapId);

 private:
  void OnCreated() override;
  void OnFrame() override { m_fsm.Update(m_data); }
  void OnFixedStep() override;

  static inline Handle<ChangeMap> s_running;

  SceneFSM m_fsm;
  SceneStateData m_data{&m_fsm};
};

}  // namespace emberwick::app
