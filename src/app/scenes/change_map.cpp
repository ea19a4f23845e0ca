/*
 * Runs a scene change as a chain of states behind the loading panel: leave the old scene, load an
 * empty one, load the target, then make the team, the camera and the UI. ChangeMap updates the
 * machine each frame, and a step moves on once its flag is set, be it directly, by a coroutine or
 * by a load callback. The steps share one data record with the target, the panel and the final
 * flag. When that flag is up, the fixed step hides the panel and destroys the runner.
 */
#include "app/scenes/change_map.h"

#include "app/scenes/scene_loader.h"
#include "app/scenes/ui_loading_panel.h"
#include "engine/base/clock.h"
#include "engine/device/heap.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/save/locally_save_data.h"
#include "framework/presentation/scene/coroutine_manager.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::app {
namespace {

using engine::Routine;
using framework::CoroutineManager;
using framework::UIMgr;

// What a large battle adds to its scene. The city makes nothing in such numbers, and keeps no heap for it.
constexpr size_t kSpareHeapBytes = 24 << 20;

// A step that hands over to `Next` once it has finished, and then moves the loading bar to `kPercent`, if any.
template <class Next, int kPercent = 0>
class SceneStep : public SceneState {
 public:
  // Finish only sets a flag and the switch happens here, so a step may call Finish inside its own
  // Enter or from a callback.
  void Update(SceneStateData& data) override {
    if (m_isOver) data.Machine->NextState<Next>();
  }
  void Release(SceneStateData& data) override {
    // The percentage becomes a fraction, 70 giving 0.7. Over a whole change the bar goes 0, 0.1,
    // 0.2, 0.5, 0.7, 1; a step with 0 leaves it where it is.
    if (kPercent > 0) data.SetPer(kPercent / 100.f);
  }
  void Finish() { m_isOver = true; }

 private:
  bool m_isOver = false;
};

// The steps stand last to first, since each names the one that follows it.

class MapChangeOverSendMessage : public SceneState {
  void Enter(SceneStateData& data) override {
    data.SetPer(1);
    CoroutineManager::StartCoroutine(Run());
  }
  Routine Run() {
    SceneLogic::Current()->OnRealEnter();
    SceneLogic::Current()->CreateUI();
    // The loading panel is still up here, since the final flag follows later, so the cost of
    // growing the heap is hidden behind it. 24 << 20 is 25,165,824 bytes.
    if (SceneLogic::Current()->SceneType() == ESceneLogicType::Battle) engine::WarmHeap(kSpareHeapBytes);
    co_yield engine::wait::EndOfFrame();
    m_isOver = true;
  }
  // The coroutine has no access to the shared data, so its result is passed on here.
  void Update(SceneStateData& data) override { data.ChangeOverFlag = m_isOver; }

  bool m_isOver = false;
};

class CreatFollowCamera : public SceneStep<MapChangeOverSendMessage, 70> {
  void Enter(SceneStateData&) override { CoroutineManager::StartCoroutine(Run()); }
  Routine Run() {
    SceneLogic::Current()->CreateMainCamera();
    co_yield engine::wait::EndOfFrame();
    Finish();
  }
};

class CreatMainCharacter : public SceneStep<CreatFollowCamera> {
  void Enter(SceneStateData&) override {
    SceneLogic::Current()->CreateMainTeamUnit();
    Finish();
  }
};

class LoadMap : public SceneStep<CreatMainCharacter, 50> {
  void Enter(SceneStateData& data) override {
    // The mode is moved out, so the shared data holds none from here on. This call also has to
    // come before the next line, which asks the new logic for its scene's name.
    SceneLogic::EnterScene(std::move(data.Mode), data.ToMapId);
    const std::string& name = SceneLogic::Current()->SceneName();
    SceneLoader::Instance().LoadScene(name.empty() ? "MainCity" : name, {this, &LoadMap::Finish});
    framework::LocallySaveData::Instance().Save();
  }
};

// With the empty scene between them, the old scene's objects are gone before the new logic makes any.
class LoadEmpty : public SceneStep<LoadMap, 20> {
  void Enter(SceneStateData&) override {
    SceneLoader::Instance().LoadScene("MyEmpty", {this, &LoadEmpty::LoadComplete});
  }
  void LoadComplete() { CoroutineManager::StartCoroutine(FinishAtEndOfFrame()); }
  Routine FinishAtEndOfFrame() {
    co_yield engine::wait::EndOfFrame();
    Finish();
  }
};

class ClearSceneStep : public SceneStep<LoadEmpty, 10> {
  void Enter(SceneStateData&) override { CoroutineManager::StartCoroutine(Run()); }
  Routine Run() {
    constexpr float kPauseSeconds = 0.1f;
    constexpr int kPausesAfterExit = 7;
    co_yield engine::wait::RealSeconds(kPauseSeconds);
    SceneLogic::ExitScene();
    // With the pause before the exit this makes 8 pauses of 0.1 s, so the step takes at least 0.8
    // s of real time.
    for (int i = 0; i < kPausesAfterExit; ++i) co_yield engine::wait::RealSeconds(kPauseSeconds);
    Finish();
  }
};

class OpenLoading : public SceneStep<ClearSceneStep> {
  void Enter(SceneStateData& data) override {
    data.LoadingPanel = UIMgr::Instance().ShowPanel<UILoadingPanel>();
    // Has to follow the line above, because SetPer does nothing while there is no panel.
    data.SetPer(0);
    Finish();
  }
};

}  // namespace

void SceneStateData::SetPer(float progress) const {
  if (LoadingPanel) LoadingPanel->SetPer(progress);
}

// May be called after OnCreated has started the machine: the three steps before LoadMap read
// neither the mode nor the map id.
void ChangeMap::CreateMapType(std::shared_ptr<game::BattleMode> mode, int32_t mapId) {
  m_data.Mode = std::move(mode);
  m_data.ToMapId = mapId;
}

void ChangeMap::OnCreated() {
  s_running = this;
  GetNode()->SetName("ChangeMap");
  // The change itself replaces the scene twice, and the runner has to survive both loads to reach
  // its last step.
  GetNode()->MakePersistent();
  m_fsm.NextState<OpenLoading>();
  framework::KLog::Debug("ChangeMap Start:{0}", Clock::Main().RealTime());
}

void ChangeMap::OnFixedStep() {
  if (!m_data.ChangeOverFlag) return;
  UIMgr::Instance().HidePanel<UILoadingPanel>();
  GetNode()->Destroy();
}

}  // namespace emberwick::app
