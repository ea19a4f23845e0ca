// Loads one scene and reports from its own update. It removes itself when it has nothing to do.
#pragma once

#include <optional>
#include <string>

#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/scene/persistent_singleton.h"

namespace emberwick::app {

class SceneLoader : public framework::PersistentSingleton<SceneLoader> {
 public:
  // The last scene loaded, and the one being loaded.
  static inline std::string PreLoad;
  static inline std::string CurLoad;

  void LoadScene(const std::string& sceneName, Delegate<> action);

 private:
  void OnFrame() override;
  void OnFixedStep() override;

  std::optional<framework::SceneActivation> m_loadingLevel;
  Delegate<> m_completeAction;
};

}  // namespace emberwick::app
