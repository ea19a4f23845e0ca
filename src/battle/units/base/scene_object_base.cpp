#include "battle/units/base/scene_object_base.h"

#include <algorithm>
#include <stdexcept>

#include "battle/units/base/scene_helper.h"
#include "engine/base/prefetch.h"
#include "engine/base/type_name.h"

namespace emberwick::battle {
namespace {

const std::type_info& TypeOf(const SceneObjectComponent& component) { return typeid(component); }

// What a component's own teardown reads of it, nearly always.
constexpr size_t kComponentBytes = 128;

}  // namespace

void SceneObjectBase::Dispose() {
  if (std::exchange(m_isDisposing, true)) return;
  // All stay registered until the last is destroyed, as one may still ask for another.
  for (size_t i = 0; i < m_components.size(); ++i) SceneObjectComponent::Destroy(*m_components[i]);
  for (auto& component : std::exchange(m_components, {})) Retire(std::move(component));
  m_componentList.clear();

  OnDispose();
  GetNode()->Destroy();
  m_isDispose = true;
}

void SceneObjectBase::AskAheadOfDispose(int level) const {
  switch (level) {
    case 0: PrefetchBytes(this, sizeof(SceneObjectBase)); break;
    case 1: __builtin_prefetch(m_components.data()); break;
    case 2:
      for (const auto& component : m_components) PrefetchBytes(component.get(), kComponentBytes);
      break;
    default:
      for (const auto& component : m_components) component->AskAheadOfDestroy(level - 3);
  }
  if (level >= 1) {
    AskAheadOfOwnDispose(level);
    GetNode()->AskAheadOfDestroy(level - 1);
  }
}

void SceneObjectBase::SetPosition(const Vec3& pos) {
  GetNode()->SetPosition(pos);
  SceneHelper::SceneObjectHeightSample(this);
  OnSetPosition();
}

void SceneObjectBase::SetPositionTick(const Vec3& pos) {
  GetNode()->SetPosition(pos);
  OnSetPosition();
}

void SceneObjectBase::SetDir(const Quat& rotation) {
  GetNode()->SetRotation(rotation);
  OnSetRotationOrDir();
}

SceneObjectComponent* SceneObjectBase::GetSceneComponent(const std::type_info& type) const {
  // In one statically linked program a type has one name, so comparing addresses is enough.
  for (const auto& component : m_components) {
    if (TypeOf(*component).name() == type.name()) return component.get();
  }
  return nullptr;
}

void SceneObjectBase::OnFrame() {
  // The unit's components lie apart on the heap: asking for all of them first lets their updates wait less.
  for (const SceneObjectComponent* component : m_componentList) __builtin_prefetch(component);
  OnUpdate();
  // An update may add a component, which waits for the next frame, or dispose of the whole unit. A component whose
  // Update turned out empty, or that was removed, leaves the list after the walk, which thus reads each one once.
  bool squeeze = false;
  for (size_t i = 0, count = m_componentList.size(); i < std::min(count, m_componentList.size()); ++i) {
    SceneObjectComponent* component = m_componentList[i];
    if (component && component->m_updates) component->Update();
    squeeze = squeeze || !component || !component->m_updates;
  }
  if (squeeze) {
    std::erase_if(m_componentList,
                  [](const SceneObjectComponent* component) { return !component || !component->m_updates; });
  }
}

SceneObjectComponent* SceneObjectBase::Add(std::unique_ptr<SceneObjectComponent> added, const std::any& initData) {
  if (GetSceneComponent(TypeOf(*added))) {
    throw std::logic_error("the unit already has a " + ShortTypeName(TypeOf(*added)));
  }
  SceneObjectComponent* component = m_components.emplace_back(std::move(added)).get();
  component->m_owner = this;

  if (initData.has_value()) {
    component->Awake(initData);
    component->Setup(initData);
  } else {
    component->Awake();
    component->Setup();
  }
  component->SetEnable(component->DefaultEnable());
  if (!component->IsDisposed()) m_componentList.push_back(component);
  return component;
}

void SceneObjectBase::Remove(const std::type_info& type) {
  SceneObjectComponent* component = GetSceneComponent(type);
  if (!component) throw std::logic_error("the unit has no " + ShortTypeName(type));
  component->SetEnable(false);
  SceneObjectComponent::Destroy(*component);

  std::ranges::replace(m_componentList, component, nullptr);
  const auto owner = std::ranges::find_if(m_components, [&](const auto& it) { return it.get() == component; });
  if (owner == m_components.end()) return;
  Retire(std::move(*owner));
  m_components.erase(owner);
}

}  // namespace emberwick::battle
