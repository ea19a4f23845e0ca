// One of the player's heroes in a scene: it follows its team while that moves, and fights while it stands.
#pragma once

#include "battle/units/formations/formation_info.h"
#include "battle/units/heroes/hero_fighter.h"
#include "engine/physics/collider.h"

namespace emberwick::battle {

class HeroHead;
class TeamUnit;

class SceneFighterHeroUnit : public HeroFighter {
 public:
  // The kind of the colliders on a hero's node, which alone the drops and triggers that only a hero sets off hear: the
  // crowd of monsters round them, alive or dead, costs them nothing.
  static constexpr engine::ContactKinds kBodyKind = engine::kFirstKind << 1;

  combat::FighterKind Kind() const override { return combat::FighterKind::Hero; }
  bool IsTeammate(const combat::IFighter& other) const override;

  void SetFormation(int32_t rowIndex, int32_t columIndex, int32_t index) {
    m_formationInfo = {.ColumIndex = columIndex, .RowIndex = rowIndex, .Index = index};
  }
  const FormationInfo& GetFormationPos() const { return m_formationInfo; }
  // Null for a hero without a team, which only stands there.
  TeamUnit* OwnerParent() const { return m_ownerParent.Get(); }
  // Also starts listening to a main team's OnMoveAction.
  void SetOwnerParent(TeamUnit* team);
  void OnOwnerMoveState(bool isMove);

  void MoveTo(Vec3 pos) override;
  float GetMoveSpeed() const override;
  float GetMoveSpeedP() const override;
  float GetCurrentMoveSpeed() const { return Info()->MoveSpeed; }

  // The last position given to MoveTo, and the way there from where the hero stood.
  Vec3 TargetPos{0.f};
  Vec3 Dir{0.f};

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDispose() override;
  void OnDead() override;
  void OnPlayerModelLoaded() override;
  // Makes the hero a member of the crowd.
  virtual void AddNavAgent();

 private:
  SceneFighterObject& Anchor() override;
  SceneActorUnit* FindErrand() override;
  std::vector<SceneFighterObject*> Allies() const override;
  void OnCastAtEnemy(const combat::SkillAbility& skill) override;
  float BaseMoveSpeed() const override;
  void OnHpChanged() override;
  void OnEnergyChanged() override;
  void OnLevelChanged(int32_t level) override;

  void TeamMove(TeamUnit& team);
  void StopListeningToTeam();

  Handle<HeroHead> m_head;
  Handle<TeamUnit> m_ownerParent;
  FormationInfo m_formationInfo;
  // On the last stretch to its slot, the hero keeps the team's own speed.
  bool m_isApproaching = false;
};

class MainSceneFighterHeroUnit final : public SceneFighterHeroUnit {};

}  // namespace emberwick::battle
