/*
 * Switches hero combinations, the fetters, on and off as the team changes, and gives or takes back
 * their buffs. Init builds one group for each config row. When a hero joins, leaves or levels up,
 * the manager goes through the groups that list the hero, finds the core hero among the members
 * and checks the condition. A group remembers whether it is on, and that decides what a newcomer
 * receives and which other groups are excluded.
 */
#include "battle/units/team_buffs/fetter_manager.h"

#include <algorithm>

#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "battle/units/team/main_team_unit.h"
#include "config/configure_manager.h"
#include "config/generated/heroes.h"

namespace emberwick::battle {
namespace {

constexpr int kTeamWide = 1;

bool Lists(const std::vector<int32_t>& ids, int32_t id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

bool FetterGroup::HasMember(const SceneFighterHeroUnit& hero) const {
  return Lists(m_cfgFetter.HeroList, hero.Info()->ConfigId);
}

SceneFighterHeroUnit* FetterGroup::FindCore(const TeamHeroes& heroes) const {
  const auto isCore = [this](const auto& hero) { return hero->Info()->ConfigId == m_cfgFetter.CoreHero; };
  const auto core = std::ranges::find_if(heroes, isCore);
  return core == heroes.end() ? nullptr : core->Get();
}

bool FetterGroup::CheckCondition(const SceneFighterHeroUnit& core, const TeamHeroes& heroes) const {
  const bool isCoreReady =
      core.GetLevel() >= m_cfgFetter.MustHeroLevel && core.GetStarLevel() >= m_cfgFetter.MustHeroStar;
  const auto members = std::ranges::count_if(heroes, [this](const auto& hero) { return HasMember(*hero); });
  // A core hero below the required level or star makes the count 0. With HeroNum 3 and four listed
  // heroes present, an unready core gives 0 >= 3, which fails, and a ready one gives 4 >= 3.
  return (isCoreReady ? members : 0) >= m_cfgFetter.HeroNum;
}

void FetterGroup::Trigger(MainTeamUnit& team) {
  m_isEnable = true;
  for (const int32_t buffId : m_cfgFetter.BuffId) Grant(team, buffId);
}

void FetterGroup::Trigger(SceneFighterHeroUnit& hero) const {
  // For a hero who joins while the fetter is already on; one that is off gives nothing.
  if (!m_isEnable || !Benefits(hero)) return;
  for (const int32_t buffId : m_cfgFetter.BuffId) hero.AddBuff(buffId);
}

void FetterGroup::Disable(MainTeamUnit& team) {
  // Reads and clears the flag in one step, so the buffs are withdrawn once for each time the
  // fetter was on.
  if (!std::exchange(m_isEnable, false)) return;
  for (const int32_t buffId : m_cfgFetter.BuffId) Withdraw(team, buffId);
}

void FetterGroup::Grant(MainTeamUnit& team, int32_t buffId) const {
  for (const auto& hero : team.HeroList()) {
    // Only the heroes listed in the row receive the buff, not the whole team.
    if (HasMember(*hero)) hero->AddBuff(buffId);
  }
}

void FetterGroup::Withdraw(MainTeamUnit& team, int32_t buffId) const {
  for (const auto& hero : team.HeroList()) {
    if (HasMember(*hero)) hero->RemoveBuff(buffId);
  }
}

// Goes through the team, so heroes outside the row receive the buff too, and the team can list it.
void AllFetterGroup::Grant(MainTeamUnit& team, int32_t buffId) const { team.AddTeamHeroBuff(buffId); }

void AllFetterGroup::Withdraw(MainTeamUnit& team, int32_t buffId) const { team.RemoveTeamHeroBuff(buffId); }

void FetterManager::Init(MainTeamUnit& teamUnit) {
  m_teamUnit = &teamUnit;
  for (const auto& row : config::ConfigureManager::CfgTable().TbHeroFetter().DataList()) {
    m_fetters.push_back(row.Type == kTeamWide ? std::make_unique<AllFetterGroup>(row)
                                              : std::make_unique<FetterGroup>(row));
  }
}

bool FetterManager::IsExcluded(const FetterGroup& fetter) const {
  return std::ranges::any_of(m_fetters, [&](const auto& other) {
    // Only the candidate's own list counts. If row 7 lists 9, an active 9 blocks 7, but an active
    // 7 blocks 9 only if row 9 lists it.
    return other->IsEnable() && Lists(fetter.Row().MutuallyExclusive, other->Row().Id);
  });
}

void FetterManager::OnAddHero(SceneFighterHeroUnit& hero) {
  for (const auto& fetter : m_fetters) {
    // Passes on team-wide buffs that were active before this hero came. It runs before the loop
    // below, where a fetter that switches on grants its buffs to the whole list, newcomer
    // included.
    if (fetter->Row().Type == kTeamWide) fetter->Trigger(hero);
  }
  const TeamHeroes& heroes = m_teamUnit->HeroList();
  for (const auto& fetter : m_fetters) {
    // Null when the row does not list the hero or the team lacks the core hero; either way the
    // fetter stays as it is.
    const SceneFighterHeroUnit* core = fetter->HasMember(hero) ? fetter->FindCore(heroes) : nullptr;
    if (!core) continue;
    if (!fetter->CheckCondition(*core, heroes)) {
      fetter->Disable(*m_teamUnit);
    } else if (fetter->IsEnable()) {
      fetter->Trigger(hero);
    } else if (!IsExcluded(*fetter)) {
      fetter->Trigger(*m_teamUnit);
    }
  }
}

void FetterManager::OnRemoveHero(const SceneFighterHeroUnit& hero) {
  const TeamHeroes& heroes = m_teamUnit->HeroList();
  for (const auto& fetter : m_fetters) {
    if (!fetter->HasMember(hero)) continue;
    const SceneFighterHeroUnit* core = fetter->FindCore(heroes);
    // The hero has already left the list, so a departing core hero is not found and the fetter
    // goes off.
    if (!core || !fetter->CheckCondition(*core, heroes)) fetter->Disable(*m_teamUnit);
  }
}

void FetterManager::OnHeroLevelUp(const SceneFighterHeroUnit& hero) {
  const TeamHeroes& heroes = m_teamUnit->HeroList();
  for (const auto& fetter : m_fetters) {
    if (!fetter->HasMember(hero)) continue;
    const SceneFighterHeroUnit* core = fetter->FindCore(heroes);
    if (!core) {
      fetter->Disable(*m_teamUnit);
    } else if (!IsExcluded(*fetter) && fetter->CheckCondition(*core, heroes)) {
      // A higher level can complete the core hero's requirement, so a fetter may switch on without
      // anyone joining.
      fetter->Trigger(*m_teamUnit);
    }
  }
}

void FetterManager::AddTeamBuff(int32_t buffId) {
  // Does nothing before Init has set the team.
  if (m_teamUnit) m_teamUnit->AddTeamHeroBuff(buffId);
}

void FetterManager::RemoveTeamBuff(int32_t buffId) {
  if (m_teamUnit) m_teamUnit->RemoveTeamHeroBuff(buffId);
}

// Drops the groups without withdrawing their buffs from the heroes.
void FetterManager::Dispose() { m_fetters.clear(); }

}  // namespace emberwick::battle
