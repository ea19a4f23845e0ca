// The player's team: the joystick moves it, and it carries the fetters, the team buffs and the battle's bag.
#pragma once

#include "battle/level/props/scene_tip_manager.h"
#include "battle/units/team/team_unit.h"
#include "battle/units/team_buffs/fetter_manager.h"
#include "battle/units/team_buffs/team_buffs.h"
#include "engine/base/signal.h"
#include "game/bag/package_manager.h"

namespace emberwick::battle {

class RangeCircle;
class SceneFighterHeroTower;

class MainTeamUnit final : public TeamUnit {
 public:
  void AddHero(SceneFighterHeroUnit& hero);
  void RemoveHero(SceneFighterHeroUnit& hero);
  int32_t GetCareerHeroCount(int32_t careerType) const;

  // The joystick's offset, whose y is the world's z. Zero stops the team.
  void Move(Vec2 dir);
  void StopMove();
  // For the end of a fight: the heroes look for no more targets, and the team uses no more chests or towers.
  void StopAttack();
  void SetScanRange(float radius) override;

  // What was picked up in this scene.
  game::PackageManager& PackageManager() { return m_packageManager; }
  const battle::TeamBuffAgent& TeamBuffAgent() const { return m_teamBuffAgent; }
  const TeamUnitBuffPackage& BuffPackage() const { return m_buffPackage; }

  // Gives the buff to every member, and lists it if it has a border.
  void AddTeamHeroBuff(int32_t buffId);
  void RemoveTeamHeroBuff(int32_t buffId);
  bool IsBuffPackageFull() const { return m_buffPackage.IsFull(); }
  // False when no slot is free.
  bool AddBuffToPackage(int32_t buffId);
  // False, and no change, unless the slot holds that buff.
  bool UseBuff(int32_t slotIndex, int32_t buffId);

  // Told true when the team starts to move, and false when it stops.
  Signal<bool> OnMoveAction;

 private:
  void OnAwake() override;
  void OnUpdate() override;
  void OnFixedStep() override;
  void OnDead() override;
  void OnDispose() override;

  GameTask<> LoadRangeCircle();
  void OnMyHeroDead(SceneFighterObject* fighter);
  void OnHeroLevelUpdate(SceneFighterObject* fighter, int32_t newLevel);
  void Walk();
  void ClickNearNpc();
  void PayObstacles();
  void SelectNearTower();
  void OfferNearChest();

  // Moves with the team without turning; it carries the circle and the buff effects.
  Handle<engine::Node> m_staticPoint;
  Handle<RangeCircle> m_rangeCircle;
  Vec2 m_targetDir{0};
  SceneTipManager m_sceneTipManager;
  FetterManager m_fetterManager;
  battle::TeamBuffAgent m_teamBuffAgent;
  TeamBuffEffect m_teamBuffEffect;
  TeamUnitBuffPackage m_buffPackage;
  game::PackageManager m_packageManager;
  // The chest that was offered during this stay in its reach.
  int64_t m_chestBoxId = 0;
  // The tower that was tried during this stop.
  Handle<SceneFighterHeroTower> m_selectTower;
  // Seconds until an obstacle is next paid an item.
  float m_lastTime = 0;
};

}  // namespace emberwick::battle
