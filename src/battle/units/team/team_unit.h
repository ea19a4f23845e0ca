// A party as one unit. Its heroes follow it to their slots and look for targets around it.
#pragma once

#include <string>
#include <vector>

#include "battle/units/fighter/scene_fighter_object.h"
#include "battle/units/formations/formations.h"

namespace emberwick::battle {

class SceneFighterHeroUnit;
class TeamUnitHead;

using TeamHeroes = std::vector<Handle<SceneFighterHeroUnit>>;

class TeamUnit : public SceneFighterObject {
 public:
  // In the order of joining.
  const TeamHeroes& HeroList() const { return m_heroList; }
  std::vector<SceneFighterObject*> GetHeroList() const;
  int32_t HeroUnitCount() const { return static_cast<int32_t>(m_heroList.size()); }
  // Also of a team without members.
  bool IsAllHeroDead() const;
  bool IsSameTeam(int64_t uid) const;
  bool IsSameTeamWithCfgId(int32_t cfgId) const;

  bool IsMoving() const { return m_isMoving; }
  // Of unit length, and kept when the team stops.
  const Vec3& MoveDir() const { return m_moveDir; }
  float ScanRadius() const { return m_scanRadius; }
  virtual void SetScanRange(float radius) { m_scanRadius = radius; }
  void AutoAttack() { m_autoAttack = true; }
  // The team itself is never hit.
  bool InitCollider() const override { return false; }

  // Outside a battle the head and the range circle are hidden as they arrive.
  bool IsBattleMode() const { return m_isBattleMode; }
  void SetIsBattleMode(bool isBattleMode) { m_isBattleMode = isBattleMode; }
  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }

  void SwitchFormation(EFormationType type);
  // The hero's slot; the team's own position when the hero cannot walk straight to it.
  Vec3 GetFormationPosition(SceneFighterHeroUnit& hero) const;
  // Shows a new hero flying in to the team's head.
  void UpdateHeroPos(SceneFighterHeroUnit& hero);

 protected:
  void OnAwake() override;
  void OnDispose() override;

  // Lays the formation out again and shows the count.
  void OnMembersChanged();

  TeamHeroes m_heroList;
  Vec3 m_moveDir{0};
  bool m_isMoving = false;
  bool m_autoAttack = true;

 private:
  void AddAttributes();
  void LayOutMembers();
  void OnHeadLoaded();

  float m_scanRadius = 6;
  bool m_isBattleMode = true;
  std::string m_name;
  FormationMgr m_formationMgr;
  FormationBase* m_formation = nullptr;
  Handle<TeamUnitHead> m_head;
};

}  // namespace emberwick::battle
