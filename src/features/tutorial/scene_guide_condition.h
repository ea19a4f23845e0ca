// What a group of the scene guide waits for: so many happenings of one kind, with one id.
#pragma once

#include <cstdint>
#include <span>

namespace emberwick::tutorial {

// A row's EventType. The ids are a trigger action's GenerateId, an item id, an obstacle's CfgId, and config ids.
enum class ESceneGuideEvent { Manual, Trigger, Collection, Obstacle, OpenChest, NpcDead, MonsterDead };

// How many EventParams the kind needs: its id, then a count for those that can happen again.
constexpr size_t ArgumentCountOf(ESceneGuideEvent kind) {
  if (kind == ESceneGuideEvent::Manual) return 0;
  return kind == ESceneGuideEvent::Trigger || kind == ESceneGuideEvent::Obstacle ? 1 : 2;
}

class SceneGuideCondition {
 public:
  // An unknown kind is logged, and acts as Manual.
  SceneGuideCondition(int32_t kind, std::span<const int32_t> args);

  ESceneGuideEvent Kind() const { return m_kind; }
  // Counts the happening. Once met, the condition stays so until it is reset.
  bool UpdateEvent(int32_t id);
  void Reset() { m_currentCount = 0; }

 private:
  ESceneGuideEvent m_kind = ESceneGuideEvent::Manual;
  int32_t m_targetId = 0;
  int32_t m_targetCount = 1;
  int32_t m_currentCount = 0;
};

}  // namespace emberwick::tutorial
