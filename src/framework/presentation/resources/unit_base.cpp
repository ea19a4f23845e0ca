/*
 * Starts a unit's load with the plain creator and lets go of the unit's creator again.
 */
#include "framework/presentation/resources/unit_base.h"

#include "framework/core/log/klog.h"

namespace emberwick::framework {

void GameUnitBaseNew::InitResource(std::string resourceName, CreateCallback action) {
  try {
    // resourceName is copied, not moved, because the catch still logs it.
    StartLoading<GameObjectResourceCreaterNew>(resourceName, std::move(action));
  } catch (const std::exception& error) {
    KLog::Error("GameUnitBaseNew InitResource Error, {0} resourceName:{1}", error.what(), resourceName);
  }
}

void GameUnitBaseNew::ReleaseCreater() {
  if (m_creater) m_creater->RemoveLoaderCount();
  Retire(std::move(m_creater));
}

}  // namespace emberwick::framework
