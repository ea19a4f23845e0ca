// Components for a model itself: a guarded front to its animator, and a receiver of its animation events.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/base/delegate.h"

namespace emberwick::battle {

// Does nothing without an animator on its node, or for a parameter that the animator does not declare.
class CharacterMeshController : public engine::Component {
 public:
  engine::Animator* GetAnimator() const { return m_animator.Get(); }
  bool HasParameter(std::string_view name) const { return m_animator && m_animator->HasParameter(name); }
  void SetBool(std::string_view name, bool value) { SetInt(name, value ? 1 : 0); }
  void SetInt(std::string_view name, int value);
  void SetSpeed(float speed);
  // Plays only a state that is named like a parameter.
  void Play(std::string_view name, float normalizedTime);
  bool GetCurAnimation(std::string_view name) const { return m_animator && m_animator->CurrentState().name == name; }

 protected:
  void OnCreated() override;

 private:
  Handle<engine::Animator> m_animator;
};

class PlayerMeshControl final : public CharacterMeshController {
 public:
  // Replaces the previous listener.
  void AddEventListener(Delegate<void(const std::string&)> listener) { m_eventListen = std::move(listener); }
  void OnEvent(const std::string& eventString) { m_eventListen(eventString); }

 private:
  void OnCreated() override;

  Delegate<void(const std::string&)> m_eventListen;
};

}  // namespace emberwick::battle
