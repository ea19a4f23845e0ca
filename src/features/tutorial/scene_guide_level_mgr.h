// The chain of tutorial battles that a new role plays before the main screen opens.
#pragma once

#include <map>

#include "config/generated/guides.h"
#include "game/battle_mode/scene_fight_data.h"

namespace emberwick::tutorial {

class SceneGuideLevelData final : public game::ISceneFightData {
 public:
  explicit SceneGuideLevelData(const config::CfgSceneGuideLevel& row)
      : m_levelCfg(row), m_rewardList(game::ToPropList(row.Reward)) {}

  int32_t LevelId() const { return m_levelCfg.Id; }
  int32_t SceneId() const { return m_levelCfg.SceneId; }
  // The scene guide's group that opens the battle.
  int32_t SceneGuideId() const { return m_levelCfg.SceneGuideId; }
  const std::vector<std::vector<int32_t>>& GetFightHeroList() const { return m_levelCfg.HeroList; }

  bool IsShowFightUI() const override { return true; }
  bool IsCanInitiativeExit() const override { return false; }
  bool IsShowTime() const override { return false; }
  std::string Name() const override { return m_levelCfg.Name; }
  std::string Desc() const override { return m_levelCfg.Des; }
  const std::vector<int32_t>& TypeValue() const override { return m_levelCfg.TypeValue; }
  int32_t LevelType() const override { return m_levelCfg.LevelType; }
  const game::PropList& GetRewardList() const override { return m_rewardList; }
  bool IsKillBossEndFight() const override { return false; }

 private:
  const config::CfgSceneGuideLevel& m_levelCfg;
  game::PropList m_rewardList;
};

class SceneGuideLevelMgr {
 public:
  static constexpr int32_t FIRST_GUIDE_ID = 1001;

  void Init();

  // Null when there is no such level.
  const SceneGuideLevelData* GetGuideLevel(int32_t levelId) const;
  // The level that was entered or completed last.
  const SceneGuideLevelData* GetCurrentSceneGuideLevel() const { return GetGuideLevel(m_sceneGuideLevelId); }
  void SetGuideLevelId(int32_t levelId) { m_sceneGuideLevelId = levelId; }

  // 0 stands for the first level. False when there is no such level, and nothing happens.
  bool EnterGuideScene(int32_t levelId);
  // True from entering the last level on.
  bool IsFinishedAllGuideScene() const;

 private:
  std::map<int32_t, SceneGuideLevelData> m_guideLevelDic;
  // 0 until a level is entered: the role's own progress stands in.
  int32_t m_sceneGuideLevelId = 0;
};

}  // namespace emberwick::tutorial
