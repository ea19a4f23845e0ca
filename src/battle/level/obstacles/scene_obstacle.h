// Blocks the way until the team has paid into it, one item at a time.
#pragma once

#include "battle/units/fighter/scene_fighter_object.h"
#include "config/generated/scene_objects.h"
#include "framework/core/time/time_task.h"

namespace emberwick::engine {
class NavObstacle;
}  // namespace emberwick::engine

namespace emberwick::battle {

class ObstacleHead;

enum class ESceneObstacleType : uint8_t { Grating = 1, Bridge };

// Its radius is how near the team must stand to pay. Opening kills it.
class SceneObstacle : public SceneFighterObject {
 public:
  void SetItem(int64_t id, const config::CfgObstacle& def);
  const config::CfgObstacle& Config() const { return *m_def; }
  // The box that is cut out of the navigation mesh while the obstacle stands.
  void SetBlocker(bool carving, const Vec3& size, const Vec3& center);
  bool InitCollider() const override { return false; }

  // Takes one item out of the battle package, if there is one and it is still needed.
  void PutCostItem();
  bool IsMaxCostItem() const { return m_inputCount >= m_def->NeedItem.Num; }
  // Opens at once or after the countdown. Only the first call counts.
  void Open();

 protected:
  virtual void OnOpening() {}
  // Plays the row's effect, for one cycle if `seconds` is 0, and its sound.
  void PlayOpening(float seconds);

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnPlayerModelLoaded() override;
  void OnDead() override;
  void OnDispose() override;

  void OnHeadLoaded();
  void UpdateNeedReward();
  void ShowCountdown();
  void OnCDTime();
  void OnCDTimeFinished();
  void OnHideTip();
  void ReportOpen();

  const config::CfgObstacle* m_def = nullptr;
  Handle<engine::NavObstacle> m_blocker;
  Handle<ObstacleHead> m_head;
  Handle<framework::TimeTask> m_cdTask;
  Handle<framework::TimeTask> m_hideTip;
  float m_cdTime = 0;
  int32_t m_inputCount = 0;
  bool m_isOpen = false;
};

// Shows the work on it throughout the countdown.
class SceneObstacleBridge final : public SceneObstacle {
  void OnOpening() override { PlayOpening(Config().OpenColdTime); }
};

}  // namespace emberwick::battle
