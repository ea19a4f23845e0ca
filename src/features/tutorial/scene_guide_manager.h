// The tutorial within the guide levels: happenings of the battle start groups of texts and pictures.
#pragma once

#include "engine/base/ordered_map.h"
#include "engine/base/signal.h"
#include "features/tutorial/scene_guide_condition.h"
#include "features/tutorial/scene_guide_level_mgr.h"
#include "framework/core/singleton.h"
#include "game/guide/guide_progress.h"
#include "game/guide/guide_steps.h"
#include "game/role/hero_data.h"

namespace emberwick::tutorial {

struct SceneGuideInfo : game::GuideGroup<config::CfgSceneGuideBase> {
  explicit SceneGuideInfo(const config::CfgSceneGuideBase& firstRow)
      : Condition(firstRow.EventType, firstRow.EventParams) {}

  SceneGuideCondition Condition;
};

// Its progress is sent to the server but never read back: every login starts with none.
class SceneGuideManager : public framework::Singleton<SceneGuideManager> {
 public:
  void Update();
  // For a logout.
  void ResetGuideData();

  // Starts the first group whose condition this meets; the groups after that one do not hear of it.
  void OnSceneEvent(ESceneGuideEvent kind, int32_t id);
  // Starts a group that is not completed, whatever it waits for.
  void TriggerGuide(int32_t groupId);
  void StartNextStep();
  // The running group counts as completed.
  void EndGuide();
  bool IsCompletedGuide(int32_t groupId) const { return m_completed.Contains(groupId); }
  // Null while no group runs.
  const config::CfgSceneGuideBase* CurrentStep() const { return m_run.Step(); }

  SceneGuideLevelMgr& GuideLevelMgr() { return m_guideLevelMgr; }
  void EnterGame(int32_t levelId) { m_levelId = levelId; }
  // To the city.
  void ExitGame();
  // Won or lost.
  void CompleteGuideLevel(int32_t levelId);
  // Whether a level's completion was reported and the server has yet to answer: until then the role's progress
  // still names the level before it, and the next level is not known.
  bool IsAwaitingCompletion() const { return m_awaitedLevelId != 0; }
  // The answer came, whether it took the level or not, or none came within the time that the login gives a server
  // to answer one step.
  void OnCompletionAnswered();
  // Told each time that the awaited answer is settled, either way.
  Signal<>& CompletionSettled() { return m_completionSettled; }
  // The heroes that the level's next chest offers.
  game::HeroList GetBattleHero() const;
  // Locked heroes too; null when the role has no such record.
  static game::HeroPtr GetBattleHero(int32_t cfgId);

 private:
  void OnInit() override;
  void SetCurrentGuideCfg(const SceneGuideInfo& group);
  void CheckConfigGuide();
  void ShowStep(const config::CfgSceneGuideBase& step);
  void ResetOnExitGuide();

  OrderedMap<int32_t, SceneGuideInfo> m_guideGroupDic;
  std::map<ESceneGuideEvent, std::vector<SceneGuideInfo*>> m_guideEventDic;
  game::GuideProgress m_completed;
  game::GuideRun<config::CfgSceneGuideBase> m_run;
  // The last step that had a text or a picture; it decides whether the panel closes with its group.
  const config::CfgSceneGuideBase* m_shownStep = nullptr;
  game::GuideCheckTimer m_checkTimer;

  SceneGuideLevelMgr m_guideLevelMgr;
  // The level being played.
  int32_t m_levelId = 0;
  // The level whose completion was reported last and not yet answered, and when it is given up, in real time.
  int32_t m_awaitedLevelId = 0;
  double m_awaitedUntil = 0;
  Signal<> m_completionSettled;
};

inline SceneGuideLevelMgr& GuideLevels() { return SceneGuideManager::Instance().GuideLevelMgr(); }

}  // namespace emberwick::tutorial
