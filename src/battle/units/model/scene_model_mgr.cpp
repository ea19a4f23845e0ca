#include "battle/units/model/scene_model_mgr.h"

#include "engine/animation/animator.h"
#include "engine/base/prefetch.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/models/scene_actor_attach.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/scene/node_extensions.h"

namespace emberwick::battle {
namespace {

// Where the rigs declare the flags that states raise and lower, for every unit at once: a crowd of one rig that falls
// together looks "dead" up once rather than once a body. A flag is found by its literal's address and the rig's, and
// its place is taken only where the rig still names that flag there; one that a rig lacks is looked for every time.
int FlagPlace(const engine::Rig& rig, std::string_view literal) {
  struct Place {
    const engine::Rig* rig;
    const char* name;
    size_t size;
    size_t index;
  };
  static constexpr size_t kPlaces = 64;
  static std::array<Place, kPlaces> places{};
  const uintptr_t key = reinterpret_cast<uintptr_t>(literal.data()) ^ (reinterpret_cast<uintptr_t>(&rig) >> 4);
  Place& place = places[(key ^ (key >> 7)) % kPlaces];
  if (place.rig == &rig && place.name == literal.data() && place.size == literal.size() &&
      place.index < rig.parameters.size() && rig.parameters[place.index] == literal) {
    return static_cast<int>(place.index);
  }
  const int index = rig.FindParameter(literal);
  if (index >= 0) place = {&rig, literal.data(), literal.size(), static_cast<size_t>(index)};
  return index;
}

}  // namespace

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
  KeepAnswers(*instance);
  m_modelLoaded(*instance);
}

void SceneModelMgr::Release() {
  if (m_modelObj) m_modelObj->Destroy();
  // A model still on its way was asked for by what is now gone: it is dropped when it comes, as a newer request's is.
  ++m_lastRequest;
  SetListner(nullptr, {});
  m_isDispose = true;
}

// The model itself is the unit node's child, which the unit asks for with its node.
void SceneModelMgr::AskAheadOfRelease(int level) const {
  if (level == 0) return PrefetchBytes(this, sizeof(SceneModelMgr));
  if (level == 1) {
    m_modelObj.Prefetch();
    m_owner.Prefetch();
  }
}

void SceneModelMgr::SetAnimatorBool(std::string_view name, bool value) {
  if (m_animator) m_animator->SetBool(name, value);
}

void SceneModelMgr::SetAnimatorFlag(std::string_view literal, bool value) {
  engine::Animator* animator = m_animator.Get();
  if (!animator || !animator->GetRig()) return;
  animator->SetIntegerAt(FlagPlace(*animator->GetRig(), literal), value ? 1 : 0);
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

// Found when the model comes, as the first blow on a unit is often the one that kills it among many others.
void SceneModelMgr::KeepAnswers(engine::Node& model) {
  m_flashMesh = {};
  FindFlashMesh(&model);
  for (int kind = -1; kind + 1 < kAttachPointKinds; ++kind) {
    const auto type = static_cast<combat::EAttachPointType>(kind);
    m_attachPoints[KeptIndex(type)] = m_attach ? m_attach->GetAttachPoint(kind) : nullptr;
  }
}

engine::MeshRenderer* SceneModelMgr::FindFlashMesh(engine::Node* model) {
  auto* mesh = model ? model->GetComponentInChildren<engine::MeshRenderer>() : nullptr;
  // A renderer on the model's own node is the first found for as long as it lasts. One further down may come to lie
  // behind another, as an effect's that is put on an attach point, so that one is looked for on every flash.
  if (mesh && mesh->GetNode() == model) m_flashMesh = mesh;
  return mesh;
}

void SceneModelMgr::Flash() {
  engine::MeshRenderer* mesh = m_flashMesh.Get();
  if (!mesh) mesh = FindFlashMesh(m_modelObj.Get());
  if (mesh) mesh->Flash();
}

void SceneModelMgr::PlanHit(combat::TouchPlan& plan) const {
  plan.Add(&m_flashMesh);
  if (const engine::MeshRenderer* mesh = m_flashMesh.Get()) plan.AddBytes(mesh, sizeof(engine::MeshRenderer));
  const engine::Node* point = m_attachPoints[KeptIndex(combat::EAttachPointType::HurtPoint)].Get();
  for (int depth = 0; point && depth < 2; ++depth, point = point->Parent()) plan.AddBytes(point, sizeof(engine::Node));
}

void SceneModelMgr::AskAheadOfHit() const {
  m_flashMesh.Prefetch();
  m_attach.Prefetch();
  m_attachPoints[KeptIndex(combat::EAttachPointType::HurtPoint)].Prefetch();
}

engine::Node* SceneModelMgr::GetAttachPoint(combat::EAttachPointType type) const {
  if (!m_attach) return nullptr;
  if (static_cast<int>(type) + 1 >= kAttachPointKinds || static_cast<int>(type) < -1) {
    return m_attach->GetAttachPoint(static_cast<int>(type));
  }
  // A model names its points once, when it is made: the answer changes only when the point dies, and then for good.
  Handle<engine::Node>& kept = m_attachPoints[KeptIndex(type)];
  if (engine::Node* point = kept.Get()) return point;
  engine::Node* point = m_attach->GetAttachPoint(static_cast<int>(type));
  kept = point;
  return point;
}

}  // namespace emberwick::battle
