// Gives a unit its model.
#pragma once

#include "battle/units/base/scene_actor_unit.h"
#include "battle/units/base/scene_object_component.h"
#include "battle/units/model/scene_model_mgr.h"

namespace emberwick::battle {

class ModelComponent final : public SceneObjectComponent {
 public:
  void SetModelLoadHandler(engine::Node* parent, SceneModelMgr::ModelLoaded handler) {
    m_modelMgr.SetListner(parent, std::move(handler));
  }
  void LoadModel(const std::string& modelName) { m_modelMgr.LoadModel(modelName); }
  void LoadModelNow(const std::string& modelName) { m_modelMgr.LoadModelNow(modelName); }
  // Null while none is loaded.
  engine::Node* ModelObject() const { return m_modelMgr.ModelObject(); }

  // Zero, and null, without a model that lists attach points.
  Vec3 GetAttachPoint(combat::EAttachPointType type) const {
    const engine::Node* point = GetAttachPointTransform(type);
    return point ? point->Position() : kZero;
  }
  engine::Node* GetAttachPointTransform(combat::EAttachPointType type) const { return m_modelMgr.GetAttachPoint(type); }

  void SetAnimatorBool(std::string_view name, bool value) { m_modelMgr.SetAnimatorBool(name, value); }
  // For a flag whose name is a literal.
  void SetAnimatorFlag(std::string_view literal, bool value) { m_modelMgr.SetAnimatorFlag(literal, value); }
  void SetAnimatorInteger(std::string_view name, int value) { m_modelMgr.SetAnimatorInteger(name, value); }
  void SetAnimatorSpeed(float speed) { m_modelMgr.SetAnimatorSpeed(speed); }
  float GetAnimationClipLength(std::string_view clipName) const { return m_modelMgr.GetClipLength(clipName); }

  void SetScale(float scale) { m_modelMgr.SetScale(scale); }
  void SetLayer(std::string_view layerName) { m_modelMgr.SetLayer(layerName); }
  void SetActive(bool active) { m_modelMgr.SetActive(active); }
  void Flash() { m_modelMgr.Flash(); }
  // What a flash and a look for the hurt point read: see SceneModelMgr.
  void PlanHit(combat::TouchPlan& plan) const { m_modelMgr.PlanHit(plan); }
  void AskAheadOfHit() const { m_modelMgr.AskAheadOfHit(); }

 private:
  void Awake() override { KeepAtHand(); }
  void Awake(const std::any&) override { KeepAtHand(); }
  void OnDestroy() override {
    m_modelMgr.Release();
    if (m_unit && m_unit->m_model == this) m_unit->m_model = nullptr;
  }
  void AskAheadOfDestroy(int level) const override { m_modelMgr.AskAheadOfRelease(level); }
  void KeepAtHand() {
    m_unit = dynamic_cast<SceneActorUnit*>(Owner());
    if (m_unit) m_unit->m_model = this;
  }

  SceneModelMgr m_modelMgr;
  // The owner, when it is an acting unit: found once on waking rather than again when a crowd is torn down.
  SceneActorUnit* m_unit = nullptr;
};

}  // namespace emberwick::battle
