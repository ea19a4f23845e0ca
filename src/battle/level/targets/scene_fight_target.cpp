/*
 * Decides whether a battle counts as won, through a target object chosen by the level's type. Init
 * takes the level's arguments, ProgressUpdate adds what happens, and IsComplete compares the two.
 * Without a main team no target is complete.
 */
#include "battle/level/targets/scene_fight_target.h"

#include "battle/units/team/team_unit_manager.h"
#include "engine/base/console.h"

namespace emberwick::battle {
namespace {

bool IsAnyHeroAlive() { return MainTeam() && !MainTeam()->IsAllHeroDead(); }

}  // namespace

std::unique_ptr<SceneFightTarget> SceneFightTarget::CreateTarget(int32_t type) {
  switch (static_cast<ELevelType>(type)) {
    case ELevelType::KillBoss: return std::make_unique<KillBossMonsterTarget>();
    case ELevelType::AliveHero: return std::make_unique<AliveHeroTarget>();
    case ELevelType::AliveTower: return std::make_unique<AliveTowerTarget>();
    case ELevelType::PreventEscape: return std::make_unique<PreventEscapeTarget>();
    // KillMonster has no case of its own and shares this one with unknown types.
    default: return std::make_unique<KillMonsterTarget>();
  }
}

void CountingTarget::Init(const std::vector<int32_t>& args) {
  if (args.empty()) return console::Error("The level's target needs a count in its TypeValue");
  m_count = args[0];
}

bool KillTarget::IsComplete() const { return m_curCount >= m_count && IsAnyHeroAlive(); }

// True from the start, so it means a win only at the end. With a count of 3 it holds at 0 to 2 and
// fails from the third happening.
bool HoldOutTarget::IsComplete() const { return m_curCount < m_count && IsAnyHeroAlive(); }

void AliveTowerTarget::Init(const std::vector<int32_t>& args) {
  // With too few arguments the count stays 0, and as 0 < 0 is false, the target is never met.
  if (args.size() < 2) return console::Error("关卡条件英雄存活目标参数存在问题,需要2个参数");
  m_targetUnitId = args[0];
  m_count = args[1];
}

void AliveHeroTarget::Init(const std::vector<int32_t>& args) {
  if (args.size() < 2) return console::Error("关卡条件英雄存活目标参数存在问题");
  m_aliveNum = args[0];
}

bool AliveHeroTarget::IsComplete() const {
  // One hero is needed even where the argument is 0.
  return MainTeam() && MainTeam()->HeroUnitCount() >= std::max(m_aliveNum, 1);
}

}  // namespace emberwick::battle
