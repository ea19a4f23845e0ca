// Creates and holds the player's team.
#pragma once

#include <map>

#include "battle/units/team/main_team_unit.h"
#include "framework/core/singleton.h"

namespace emberwick::battle {

class TeamUnitManager : public framework::Singleton<TeamUnitManager> {
 public:
  // Null outside the scenes that have a team.
  battle::MainTeamUnit* MainTeamUnit() const { return m_mainTeamUnit.Get(); }
  // At the origin, named after the role, and without heroes.
  battle::MainTeamUnit* CreateMainTeamUnit();
  void DisposeMainTeamUnit();

  // Further teams, by id.
  TeamUnit* GetUnit(int64_t id) const;
  // The registered team, or a new one that is not registered.
  TeamUnit* CreateUnit(int64_t id) const;
  TeamUnit* AddNewTeamUnit(int64_t id);

 private:
  Handle<battle::MainTeamUnit> m_mainTeamUnit;
  std::map<int64_t, Handle<TeamUnit>> m_dic;
};

// The player's team, or null.
inline MainTeamUnit* MainTeam() { return TeamUnitManager::Instance().MainTeamUnit(); }

}  // namespace emberwick::battle
