// Fetters: buffs that hold while certain heroes fight together.
#pragma once

#include <memory>
#include <vector>

#include "battle/units/team/team_unit.h"

namespace emberwick::config {
struct CfgHeroFetter;
}  // namespace emberwick::config

namespace emberwick::battle {

class MainTeamUnit;

// A fetter that buffs its own members.
class FetterGroup {
 public:
  explicit FetterGroup(const config::CfgHeroFetter& row) : m_cfgFetter(row) {}
  virtual ~FetterGroup() = default;

  const config::CfgHeroFetter& Row() const { return m_cfgFetter; }
  bool IsEnable() const { return m_isEnable; }
  bool HasMember(const SceneFighterHeroUnit& hero) const;
  // The first hero of the list that is the fetter's core, or null.
  SceneFighterHeroUnit* FindCore(const TeamHeroes& heroes) const;
  bool CheckCondition(const SceneFighterHeroUnit& core, const TeamHeroes& heroes) const;

  void Trigger(MainTeamUnit& team);
  // Gives a newcomer the buffs of a fetter that is active.
  void Trigger(SceneFighterHeroUnit& hero) const;
  // Does nothing unless the fetter is active: its buffs may have been granted by something else.
  void Disable(MainTeamUnit& team);

 private:
  virtual bool Benefits(const SceneFighterHeroUnit& hero) const { return HasMember(hero); }
  virtual void Grant(MainTeamUnit& team, int32_t buffId) const;
  virtual void Withdraw(MainTeamUnit& team, int32_t buffId) const;

  const config::CfgHeroFetter& m_cfgFetter;
  bool m_isEnable = false;
};

// A fetter that buffs the whole team, and is listed among the team buffs.
class AllFetterGroup final : public FetterGroup {
 public:
  using FetterGroup::FetterGroup;

 private:
  bool Benefits(const SceneFighterHeroUnit&) const override { return true; }
  void Grant(MainTeamUnit& team, int32_t buffId) const override;
  void Withdraw(MainTeamUnit& team, int32_t buffId) const override;
};

// The team tells it of each change once the change is made.
class FetterManager {
 public:
  void Init(MainTeamUnit& teamUnit);
  void OnAddHero(SceneFighterHeroUnit& hero);
  void OnRemoveHero(const SceneFighterHeroUnit& hero);
  void OnHeroLevelUp(const SceneFighterHeroUnit& hero);
  // For every hero of the team, and listed among its buffs. Nothing happens before Init.
  void AddTeamBuff(int32_t buffId);
  void RemoveTeamBuff(int32_t buffId);
  void Dispose();

 private:
  bool IsExcluded(const FetterGroup& fetter) const;

  MainTeamUnit* m_teamUnit = nullptr;
  // In row order.
  std::vector<std::unique_ptr<FetterGroup>> m_fetters;
};

}  // namespace emberwick::battle
