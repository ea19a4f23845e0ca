/*
 * Ties a battle to the scene guide: the battle's hooks are passed on to SceneGuideManager, and the
 * level's data is looked up by m_levelId. OfferedHeroes relies on OnEnter, since the manager reads
 * the offer from the level recorded there. OnShown starts the level's opening group, and OnEvent
 * feeds later happenings to the groups that wait for them.
 */
#include "features/tutorial/guide_battle_mode.h"

#include "battle/level/battle_panels.h"
#include "features/tutorial/scene_guide_manager.h"
#include "features/tutorial/ui/ui_scene_guide_panel.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/guide/guide_manager.h"

namespace emberwick::tutorial {
namespace {

using framework::UIMgr;
using game::EBattleEvent;

SceneGuideManager& Guide() { return SceneGuideManager::Instance(); }

// A kind without a case becomes Manual, whose conditions are met by any id.
ESceneGuideEvent GuideEventOf(EBattleEvent kind) {
  switch (kind) {
    case EBattleEvent::Trigger: return ESceneGuideEvent::Trigger;
    case EBattleEvent::Collection: return ESceneGuideEvent::Collection;
    case EBattleEvent::Obstacle: return ESceneGuideEvent::Obstacle;
    case EBattleEvent::OpenChest: return ESceneGuideEvent::OpenChest;
    case EBattleEvent::NpcDead: return ESceneGuideEvent::NpcDead;
    case EBattleEvent::MonsterDead: return ESceneGuideEvent::MonsterDead;
  }
  return ESceneGuideEvent::Manual;
}

}  // namespace

const game::ISceneFightData* GuideBattleMode::LevelData() const { return GuideLevels().GetGuideLevel(m_levelId); }

float GuideBattleMode::LooseMonsterDifficulty() const {
  constexpr float kLooseMonsters = 0.1f;
  return kLooseMonsters;
}

game::HeroPtr GuideBattleMode::CardHero(int32_t cfgId) const { return SceneGuideManager::GetBattleHero(cfgId); }

std::optional<game::HeroList> GuideBattleMode::OfferedHeroes() const { return Guide().GetBattleHero(); }

int32_t GuideBattleMode::HeroCardGuideGroup() const { return game::GuideManager::kGuideBattleCardGroup; }

void GuideBattleMode::OnEnter() { Guide().EnterGame(m_levelId); }

void GuideBattleMode::OnShown() {
  const SceneGuideLevelData* level = GuideLevels().GetGuideLevel(m_levelId);
  if (!level) return;
  // A level is entered twice when its report is slow. Its opening group does not run again, but the team must move.
  if (Guide().IsCompletedGuide(level->SceneGuideId())) UIMgr::Instance().ShowPanel(battle::panel::kJoyStick);
  // The manager ignores a completed group, so on a second entry only the joystick above takes
  // effect.
  Guide().TriggerGuide(level->SceneGuideId());
}

void GuideBattleMode::OnEvent(EBattleEvent kind, int32_t id) { Guide().OnSceneEvent(GuideEventOf(kind), id); }

void GuideBattleMode::OnFightEnd() {
  Guide().EndGuide();
  // EndGuide leaves the panel open when no group runs or when the last shown step has
  // EndStepHideUi at 0, so it is hidden here in any case.
  UIMgr::Instance().HidePanel<UISceneGuidePanel>();
}

void GuideBattleMode::OnExit() {
  // A group still running is dropped here without counting as completed, unlike in OnFightEnd.
  Guide().CompleteGuideLevel(m_levelId);
  UIMgr::Instance().HidePanel<UISceneGuidePanel>();
}

void GuideBattleMode::Leave() { Guide().ExitGame(); }

}  // namespace emberwick::tutorial
