/*
 * Looks the animator up once, on creation, and drops later calls if there was none;
 * PlayerMeshControl also passes the animator's clip events to its listener.
 */
#include "battle/units/model/character_mesh_controller.h"

#include "engine/scene/node.h"

namespace emberwick::battle {

void CharacterMeshController::OnCreated() { m_animator = GetNode()->GetComponent<engine::Animator>(); }

void CharacterMeshController::SetInt(std::string_view name, int value) {
  if (m_animator) m_animator->SetInteger(name, value);
}

void CharacterMeshController::SetSpeed(float speed) {
  if (m_animator) m_animator->SetSpeed(speed);
}

void CharacterMeshController::Play(std::string_view name, float normalizedTime) {
  // HasParameter is also false without an animator, so the pointer needs no test of its own.
  if (HasParameter(name)) m_animator->Play(name, normalizedTime);
}

void PlayerMeshControl::OnCreated() {
  // Must come first: it finds the animator that the next line subscribes to.
  CharacterMeshController::OnCreated();
  if (engine::Animator* animator = GetAnimator()) animator->ClipEventRaised.Add({this, &PlayerMeshControl::OnEvent});
}

}  // namespace emberwick::battle
