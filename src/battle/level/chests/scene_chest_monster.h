// A free chest that takes a moment to open, spills loot and monsters, and is gone.
#pragma once

#include "battle/level/chests/scene_chest_box.h"
#include "framework/core/time/time_task.h"

namespace emberwick::battle {

class MonsterChestHead;

class SceneChestMonster final : public SceneChestBox {
 public:
  // Starts the countdown, once.
  void OpenChestBox() override;

 private:
  void OnPlayerModelLoaded() override;
  void OnDead() override;
  void OnDispose() override;

  float OpenColdTime() const { return static_cast<float>(m_chestCfg->OpenColdTime) * 0.001f; }
  void OnCDtime();
  void OnRealOpenChest();
  void ShowCountdown(float elapsed);

  Handle<MonsterChestHead> m_head;
  Handle<framework::TimeTask> m_coldTask;
  Handle<framework::TimeTask> m_deadTask;
  bool m_isOpened = false;
  // Seconds since the opening began.
  float m_cdTime = 0;
};

}  // namespace emberwick::battle
