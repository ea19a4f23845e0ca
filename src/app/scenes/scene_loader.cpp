/*
 * Starts a load, polls its progress from the frame update, and calls the caller's action once the
 * scene is in.
 */
#include "app/scenes/scene_loader.h"

namespace emberwick::app {

void SceneLoader::LoadScene(const std::string& sceneName, Delegate<> action) {
  CurLoad = sceneName;
  m_completeAction = std::move(action);
  const auto keep = [this](bool, std::optional<framework::SceneActivation> activation) { m_loadingLevel = activation; };
  framework::ResourceMgr::Instance().LoadSceneASync(sceneName, {this, keep});
}

void SceneLoader::OnFrame() {
  constexpr float kLoadedProgress = 0.95f;
  if (!m_loadingLevel || !m_loadingLevel->IsDone || m_loadingLevel->Progress <= kLoadedProgress) return;
  PreLoad = CurLoad;
  m_loadingLevel.reset();
  // The member is emptied before the call, so an action that starts another load keeps the new
  // action.
  std::exchange(m_completeAction, {})();
}

void SceneLoader::OnFixedStep() {
  if (!m_completeAction) GetNode()->Destroy();
}

}  // namespace emberwick::app
