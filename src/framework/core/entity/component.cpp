/*
 * Handles a component's teardown and its switching on and off, keeping the registry informed of
 * both.
 */
#include "framework/core/entity/component.h"

#include "engine/base/type_name.h"
#include "framework/core/entity/entity.h"
#include "framework/core/entity/entity_registry.h"
#include "framework/core/log/klog.h"

namespace emberwick::framework {

void Component::Destroy(Component* component) {
  // Marked before the hooks run, so a hook that destroys its own component again returns here.
  if (!component || std::exchange(component->m_destroying, true)) return;
  const auto logged = [](auto hook) {
    try {
      hook();
    } catch (const std::exception& error) {
      KLog::Error(error);
    }
  };
  // A hook that throws a standard exception is logged, and the component is still unlisted and
  // marked dead.
  logged([&] { component->OnDestroy(); });
  if (Entity::EnableLog) KLog::Debug("{0}->Dispose", ShortTypeName(typeid(*component)));
  logged([&] { component->SetEnable(false); });
  EntityRegistry::Unlist(*component);
  component->MarkDead();
}

void Component::SetEnable(bool enable) {
  if (std::exchange(m_enable, enable) == enable) return;
  EntityRegistry::NoteEnable(*this);
  enable ? OnEnable() : OnDisable();
}

}  // namespace emberwick::framework
