/*
 * States put flags, effects and movement on a unit and clear them when they end. The push works by
 * its own clock, sliding the unit and then holding it until the time is up or a HitOver event
 * comes.
 */
#include "battle/units/states/basic_states.h"

#include "battle/units/base/scene_helper.h"
#include "battle/units/fighter/scene_fighter_object.h"
#include "engine/base/clock.h"

namespace emberwick::battle {
namespace {

constexpr float kPushSlideSeconds = 0.25f;
constexpr float kPushSeconds = 0.5f;

}  // namespace

void MainCharacterDeadState::Release(SceneActorUnit& unit) {
  CharacterState::Release(unit);
  SetFlag(unit, "deadOver", false);
}

void MainCharacterSprintMove::Enter(SceneActorUnit& unit) {
  CharacterState::Enter(unit);
  const auto* fighter = dynamic_cast<SceneFighterObject*>(&unit);
  if (fighter && fighter->Kind() == combat::FighterKind::Hero) {
    m_footPrint = AttachEffect("Effect_Buff_Run01", *fighter, EAttachPointType::BuffBottom);
  }
}

void MainCharacterSprintMove::Release(SceneActorUnit& unit) {
  CharacterState::Release(unit);
  // Units other than heroes get here with the handle never filled.
  RemoveEffect(m_footPrint);
}

void MainCharacterPushMoveState::Enter(SceneActorUnit& unit) {
  CharacterState::Enter(unit);
  m_startPos = unit.GetPos();
  // The push stays level, whatever height the target had.
  m_targetPos.y = m_startPos.y;
}

void MainCharacterPushMoveState::Update(SceneActorUnit& unit) {
  m_timer += Clock::Main().DeltaTime();
  if (m_timer > kPushSeconds) {
    if (!unit.IsDead()) unit.Idle();
    return;
  }
  // Half way at 0.125 s, all the way at 0.25 s. Each point is worked out from the start, so a
  // refused step is skipped and a later one may still pass.
  const Vec3 next = Lerp(m_startPos, m_targetPos, m_timer / kPushSlideSeconds);
  if (SceneHelper::VerifyPosition(unit.GetPos(), next)) unit.SetPositionTick(next);
}

void MainCharacterPushMoveState::OnEvent(SceneActorUnit& unit, std::string_view name) {
  if (name != "HitOver") return;
  unit.Idle();
  SetFlag(unit, "hit", false);
}

}  // namespace emberwick::battle
