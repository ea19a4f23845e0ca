/*
 * Switches a component on and off, with a hook for each real change, and shields the caller from a
 * failing teardown.
 */
#include "battle/units/base/scene_object_component.h"

#include "framework/core/log/klog.h"

namespace emberwick::battle {

void SceneObjectComponent::SetEnable(bool enable) {
  if (enable == m_enable) return;
  // Stored before the hook runs, so a hook that reads Enable sees the new state.
  m_enable = enable;
  enable ? OnEnable() : OnDisable();
}

void SceneObjectComponent::Destroy(SceneObjectComponent& component) {
  try {
    component.OnDestroy();
  } catch (const std::exception& error) {
    framework::KLog::Error(error);
  }
}

}  // namespace emberwick::battle
