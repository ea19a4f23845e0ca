/*
 * Turns a row's event kind and parameters into a counter that tells when a guide group may start.
 */
#include "features/tutorial/scene_guide_condition.h"

#include "framework/core/log/klog.h"

namespace emberwick::tutorial {
namespace {

using framework::KLog;

// By ESceneGuideEvent.
constexpr const char* kKindNames[] = {"Manual",    "Trigger", "Collection", "Obstacle",
                                      "OpenChest", "NpcDead", "MonsterDead"};

}  // namespace

SceneGuideCondition::SceneGuideCondition(int32_t kind, std::span<const int32_t> args) {
  if (kind < 0 || kind >= std::ssize(kKindNames)) {
    KLog::Error("CreateSceneGuideCondition: conditionType is invalid {0}", kind);
    return;
  }
  m_kind = static_cast<ESceneGuideEvent>(kind);
  const size_t argCount = ArgumentCountOf(m_kind);
  if (args.size() < argCount) {
    KLog::Warning("SceneGuideConditionBy{0} OnInit: args.Length < {1}", kKindNames[kind], argCount);
    // The kind is kept, with the defaults of id 0 and a count of 1.
    return;
  }
  if (argCount > 0) m_targetId = args[0];
  if (argCount > 1) m_targetCount = args[1];
}

bool SceneGuideCondition::UpdateEvent(int32_t id) {
  // Another id adds nothing but still gets the present answer. With args {7, 3}, the first two
  // happenings of 7 return false and the third returns true.
  if (id == m_targetId) ++m_currentCount;
  return m_kind == ESceneGuideEvent::Manual || m_currentCount >= m_targetCount;
}

}  // namespace emberwick::tutorial
