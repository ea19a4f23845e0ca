// An activity as a battle: reported to the server under its own kind, left for the city, and fought again without a
// new request.
#pragma once

#include "features/activities/activity_item_data.h"
#include "game/battle_mode/battle_mode.h"

namespace emberwick::activities {

class ActivityBattleMode final : public game::BattleMode {
 public:
  // Changes to the scene and fights the activity there.
  static void Enter(ActivityPtr activity, int32_t sceneId);

  explicit ActivityBattleMode(ActivityPtr activity) : m_activity(std::move(activity)) {}

  const game::ISceneFightData* LevelData() const override { return m_activity.get(); }
  float Difficulty() const override { return m_activity ? m_activity->LevelDifficulty : 0; }
  std::optional<int32_t> ServerBattleType() const override;

  void Leave() override;
  bool CanFightAgain() const override { return true; }
  void FightAgain() override;

 private:
  ActivityPtr m_activity;
};

}  // namespace emberwick::activities
