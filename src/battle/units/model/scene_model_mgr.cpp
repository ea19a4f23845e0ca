#include "battle/units/model/scene_model_mgr.h"

#include "engine/animation/animator.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/models/scene_actor_attach.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/scene/node_extensions.h"

namespace emberwick::battle {

void SceneModelMgr::SetListner(engine::Node* owner, ModelLoaded modelLoaded) {
  m_owner = owner;
  m_modelLoaded = std::move(modelLoaded);
}

void SceneModelMgr::LoadModel(const std::string& modelName) {
  if (m_modelObj) m_modelObj->Destroy();
  const uint32_t request = ++m_lastRequest;
  if (modelName.empty()) return;
  const auto onLoaded = [this, request](engine::AssetPtr<engine::Template> model) {
    if (model && request == m_lastRequest) Attach(*model);
  };
  framework::ResourceMgr::Instance().LoadAsset<engine::Template>(modelName, {this, onLoaded});
}

void SceneModelMgr::LoadModelNow(const std::string& modelName) {
  if (m_modelObj) m_modelObj->Destroy();
  ++m_lastRequest;
  if (modelName.empty()) return;
  if (const auto model = framework::ResourceMgr::Instance().LoadAssetSync<engine::Template>(modelName)) Attach(*model);
}

void SceneModelMgr::Attach(const engine::Template& model) {
  if (m_isDispose) return framework::KLog::Error("已经Dispose了，但加载了模型{0}", model.Name());
  if (!m_owner) return;
  engine::Node* instance = model.Instantiate(m_owner.Get());
  instance->SetLocalPosition(kZero);
  instance->SetLocalRotation(kNoRotation);
  instance->SetLocalScale(kOne);
  m_modelObj = instance;
  m_attach = instance->GetComponent<framework::SceneActorAttach>();
  m_animator = instance->GetComponent<engine::Animator>();
  m_modelLoaded(*instance);
}

void SceneModelMgr::Release() {
  if (m_modelObj) m_modelObj->Destroy();
  // A model still on its way was asked for by what is now gone: it is dropped when it comes, as a newer request's is.
  ++m_lastRequest;
  SetListner(nullptr, {});
  m_isDispose = true;
}

void SceneModelMgr::SetAnimatorBool(std::string_view name, bool value) {
  if (m_animator) m_animator->SetBool(name, value);
}

void SceneModelMgr::SetAnimatorInteger(std::string_view name, int value) {
  if (m_animator) m_animator->SetInteger(name, value);
}

void SceneModelMgr::SetAnimatorSpeed(float speed) {
  if (m_animator) m_animator->SetSpeed(speed);
}

float SceneModelMgr::GetClipLength(std::string_view clipName) const {
  return m_animator ? m_animator->ClipLength(clipName) : 0;
}

void SceneModelMgr::SetScale(float scale) {
  if (m_modelObj) m_modelObj->SetLocalScale(Vec3(scale));
}

void SceneModelMgr::SetLayer(std::string_view layerName) {
  if (m_modelObj) framework::SetLayerRecursively(*m_modelObj, layerName);
}

void SceneModelMgr::SetActive(bool active) {
  if (m_modelObj) m_modelObj->SetActive(active);
}

void SceneModelMgr::Flash() {
  if (auto* mesh = m_modelObj ? m_modelObj->GetComponentInChildren<engine::MeshRenderer>() : nullptr) mesh->Flash();
}

engine::Node* SceneModelMgr::GetAttachPoint(combat::EAttachPointType type) const {
  return m_attach ? m_attach->GetAttachPoint(static_cast<int>(type)) : nullptr;
}

}  // namespace emberwick::battle
