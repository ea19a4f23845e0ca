/*
 * Carries one template load through to an instance under the root and a callback. LoadAsync awaits
 * the template, Deliver drops it if the creator is no longer used, and Take resets the instance's
 * transform before ResourceLoadSuccess. The base then attaches and reports at once, while
 * GameObjectResourceCreaterNew only keeps the instance and runs its create action, leaving
 * attaching and reporting to Create. The particle creator enters the same path at Deliver or Take,
 * without the await.
 */
#include "framework/presentation/resources/creater_base.h"

#include "engine/base/console.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/scene/node_extensions.h"

namespace emberwick::framework {

using engine::Node;

void CreaterBase::SetLoadInfo(std::string resourceName, Node* root, CreateCallback action) {
  m_resourceName = std::move(resourceName);
  m_root = root;
  m_action = std::move(action);
  m_isUsing = true;
}

void CreaterBase::RemoveLoaderCount() {
  if (m_mesh) m_mesh->Destroy();
  NoUsed();
  if (auto* resources = ResourceMgr::Existing(); resources && !m_resourceName.empty()) {
    resources->UnloadAsset(m_resourceName);
  }
}

void CreaterBase::Release() {
  // Must come first: it needs m_resourceName and m_mesh, which are cleared next.
  RemoveLoaderCount();
  m_resourceName.clear();
  m_mesh.Reset();
  m_root.Reset();
  m_action = {};
}

ResourceMgrInstance::TemplateTask CreaterBase::LoadTemplate(std::string resourceName) {
  return ResourceMgrInstance::Instance().LoadCharacter(std::move(resourceName));
}

GameTask<> CreaterBase::LoadAsync() { Deliver(co_await LoadTemplate(m_resourceName)); }

void CreaterBase::Deliver(engine::AssetPtr<engine::Template> loaded) {
  // RemoveLoaderCount may have run during the await; then no instance is made and no callback
  // comes.
  if (!m_isUsing) return;
  if (!loaded) return ResourceLoadError();
  Take(*loaded->Instantiate());
}

void CreaterBase::Take(Node& instance) {
  instance.SetLocalPosition(kZero);
  instance.SetLocalScale(kOne);
  instance.SetLocalRotation(kNoRotation);
  ResourceLoadSuccess(instance);
}

void CreaterBase::ResourceLoadSuccess(Node& instance) {
  m_mesh = &instance;
  if (m_root) AttachAtOrigin(instance, m_root.Get());
  m_action(true, &instance);
}

void CreaterBase::ResourceLoadError() {
  // Logged first: the callback may free this creator.
  KLog::Error("LoadError resourece name = {0}", m_resourceName);
  m_action(false, nullptr);
}

void GameObjectResourceCreaterNew::SetLoadInfo(std::string resourceName, Node* root, Delegate<> createAction,
                                               CreateCallback action) {
  CreaterBase::SetLoadInfo(std::move(resourceName), root, std::move(action));
  m_createAction = std::move(createAction);
}

void GameObjectResourceCreaterNew::ResourceLoadSuccess(Node& instance) {
  m_mesh = &instance;
  if (m_root) return m_createAction();
  // From here neither action runs: the instance is destroyed and the log line is the only report.
  KLog::Error(RootGoneMessage());
  RemoveLoaderCount();
}

void GameObjectResourceCreaterNew::Create() {
  Node* instance = Mesh();
  if (!instance) KLog::Error(" create mesh error {0}", m_resourceName);
  // A failed Attach reports false and null, but m_mesh keeps the instance until RemoveLoaderCount
  // destroys it.
  const bool attached = instance && Attach(*instance);
  m_action(attached, attached ? instance : nullptr);
}

bool GameObjectResourceCreaterNew::Attach(Node& instance) {
  AttachAtOrigin(instance, m_root.Get());
  return true;
}

void GameObjectResourceParticleCreater::LoadNow() {
  auto loaded = engine::World::Current().Assets().Load<engine::Template>(m_resourceName);
  console::Guard("task failed", [&] { Deliver(std::move(loaded)); });
}

void GameObjectResourceParticleCreater::Show(Node& prepared) {
  // Take skips Deliver, so m_isUsing is not consulted here.
  console::Guard("task failed", [&] {
    prepared.SetActive(true);
    Take(prepared);
  });
}

std::string GameObjectResourceCreaterNew::RootGoneMessage() const {
  return "GameObjectResourceCreaterNew ResourceLoadSuccess But NoUse The m_root is destroy:" + m_resourceName;
}

}  // namespace emberwick::framework
