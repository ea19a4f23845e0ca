/*
 * Creates the player's team and keeps further teams in a map by id. Only AddNewTeamUnit writes to
 * that map.
 */
#include "battle/units/team/team_unit_manager.h"

#include "framework/presentation/scene/game_unit_creater.h"
#include "game/role/role_player_manager.h"

namespace emberwick::battle {

using framework::GameUnitCreater;

MainTeamUnit* TeamUnitManager::CreateMainTeamUnit() {
  // The type is qualified because the member function MainTeamUnit hides its name here.
  m_mainTeamUnit = GameUnitCreater::CreateGameUnit<battle::MainTeamUnit>();
  m_mainTeamUnit->SetPosition(kZero);
  m_mainTeamUnit->SetName(game::RolePlayerManager::Instance().RoleData().Name);
  return m_mainTeamUnit.Get();
}

void TeamUnitManager::DisposeMainTeamUnit() {
  if (m_mainTeamUnit) m_mainTeamUnit->Dispose();
  // From here on MainTeam() returns null.
  m_mainTeamUnit.Reset();
}

TeamUnit* TeamUnitManager::GetUnit(int64_t id) const {
  const auto found = m_dic.find(id);
  return found == m_dic.end() ? nullptr : found->second.Get();
}

TeamUnit* TeamUnitManager::CreateUnit(int64_t id) const {
  TeamUnit* registered = GetUnit(id);
  return registered ? registered : GameUnitCreater::CreateGameUnit<TeamUnit>();
}

TeamUnit* TeamUnitManager::AddNewTeamUnit(int64_t id) {
  TeamUnit* team = CreateUnit(id);
  team->SetPosition(kZero);
  // For a known id this stores the same team again, which has just been moved back to the origin.
  m_dic[id] = team;
  return team;
}

}  // namespace emberwick::battle
