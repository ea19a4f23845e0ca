// Loads a unit's model, and keeps its animator and attach points at hand.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "combat/owner/attribute_types.h"
#include "combat/owner/fighter.h"
#include "engine/base/delegate.h"
#include "engine/scene/node.h"

namespace emberwick::engine {
class Animator;
class MeshRenderer;
class Template;
}  // namespace emberwick::engine
namespace emberwick::framework {
class SceneActorAttach;
}  // namespace emberwick::framework

namespace emberwick::battle {

// Whatever needs a model or an animator does nothing, or gives zero, while there is none.
class SceneModelMgr : public Object {
 public:
  using ModelLoaded = Delegate<void(engine::Node& model)>;

  void SetListner(engine::Node* owner, ModelLoaded modelLoaded);
  // Removes the model at once, and loads another unless the name is empty. The last request wins.
  void LoadModel(const std::string& modelName);
  // As LoadModel, but the model comes in this call rather than with the loads that complete in the next frame.
  void LoadModelNow(const std::string& modelName);
  engine::Node* ModelObject() const { return m_modelObj.Get(); }
  void Release();
  // Asks for what Release reads, a level of pointers for each level from 0 up, each reading only what the one before
  // it asked for.
  void AskAheadOfRelease(int level) const;

  void SetAnimatorBool(std::string_view name, bool value);
  // The same for a flag whose name is a literal, as a state's: where the rig declares it is looked up once for all the
  // units of the rig.
  void SetAnimatorFlag(std::string_view literal, bool value);
  void SetAnimatorInteger(std::string_view name, int value);
  void SetAnimatorSpeed(float speed);
  float GetClipLength(std::string_view clipName) const;
  void SetScale(float scale);
  void SetLayer(std::string_view layerName);
  void SetActive(bool active);
  // Lights the model up for a moment, as when it is hit.
  void Flash();
  engine::Node* GetAttachPoint(combat::EAttachPointType type) const;
  // Adds the lines that Flash and the hurt point's GetAttachPoint and position read: those of this object, the mesh,
  // and the hurt point and its parent.
  void PlanHit(combat::TouchPlan& plan) const;
  // Asks for the lives of the mesh and the hurt point, which are tested before they are read.
  void AskAheadOfHit() const;

 private:
  // From the root point to the right hand.
  static constexpr int kAttachPointKinds = static_cast<int>(combat::EAttachPointType::RightHand) + 2;
  // Where a kind's answer is kept: the hurt point's first.
  static constexpr int KeptIndex(combat::EAttachPointType type) {
    return (static_cast<int>(type) - static_cast<int>(combat::EAttachPointType::HurtPoint) + kAttachPointKinds) %
           kAttachPointKinds;
  }

  void Attach(const engine::Template& model);
  void KeepAnswers(engine::Node& model);
  // Keeps the answer where it stays right.
  engine::MeshRenderer* FindFlashMesh(engine::Node* model);

  // Every blow flashes its target and asks where it was hurt, one after the other, so the answers are kept, on one
  // line with the attach component. Each is good while what it names lives, and the model that it was found on is
  // the one loaded.
  alignas(64) Handle<engine::MeshRenderer> m_flashMesh;
  Handle<framework::SceneActorAttach> m_attach;
  mutable std::array<Handle<engine::Node>, kAttachPointKinds> m_attachPoints;
  Handle<engine::Node> m_owner;
  Handle<engine::Node> m_modelObj;
  Handle<engine::Animator> m_animator;
  ModelLoaded m_modelLoaded;
  uint32_t m_lastRequest = 0;
  bool m_isDispose = false;
};

}  // namespace emberwick::battle
