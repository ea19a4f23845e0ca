// Names the places on a model where effects, weapons and heads go.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/fields.h"

namespace emberwick::framework {

// `attachPoints` lists paths in this order: UI point, weapon, hurt point, buff top, buff middle, buff bottom,
// left hand, right hand.
class SceneActorAttach : public engine::Component {
 public:
  // The model's own node for -1, and for a kind that the model does not list.
  engine::Node* GetAttachPoint(int index) const {
    const bool isListed = index >= 0 && index < std::ssize(m_attachPoints) && m_attachPoints[index];
    return isListed ? m_attachPoints[index].Get() : GetNode();
  }
  engine::Animator* GetAnimator() const { return m_animator.Get(); }

  void Describe(engine::Fields& fields) override { fields.Add("attachPoints", m_attachPoints); }

 protected:
  void OnCreated() override { m_animator = GetNode()->GetComponent<engine::Animator>(); }

 private:
  std::vector<Handle<engine::Node>> m_attachPoints;
  Handle<engine::Animator> m_animator;
};

}  // namespace emberwick::framework
