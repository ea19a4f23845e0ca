/*
 * Decides which states refuse a move request, and hands a state's animator flag to the unit's
 * model.
 */
#include "battle/units/states/character_state.h"

#include "battle/units/base/scene_actor_unit.h"
#include "battle/units/model/model_component.h"

namespace emberwick::battle {

bool CharacterState::IsCanMove() const {
  using enum CharacterStateType;
  return m_type != DEAD_STATE && m_type != PUSH_MOVE_STATE && m_type != PRE_SKILL_STATE;
}

void CharacterState::SetFlag(SceneActorUnit& unit, std::string_view flag, bool value) {
  // A state made without a flag leaves the animator alone.
  if (flag.empty()) return;
  if (auto* model = unit.FindModel()) model->SetAnimatorFlag(flag, value);
}

}  // namespace emberwick::battle
