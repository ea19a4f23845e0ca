// One effect record of an ability, brought to life as a child entity of that ability.
#pragma once

#include <cstdint>
#include <memory>

#include "combat/entity/combat_entity_base.h"
#include "combat/records/effect_records.h"

namespace emberwick::combat {

class AbilityEntity;
class EffectAssignAction;
class EffectComponent;
class EffectTriggerEventBind;

class AbilityEffect final : public CombatEntityBase {
  struct EndApplication {
    void operator()(AbilityEffect* effect) const { effect->m_isApplying = false; }
  };

 public:
  // While one is held, the effect refuses to be applied again.
  using Application = std::unique_ptr<AbilityEffect, EndApplication>;

  explicit AbilityEffect(std::shared_ptr<const Effect> config) : m_config(std::move(config)) {}

  const Effect& EffectConfig() const { return *m_config; }
  AbilityEntity& OwnerAbility() const;
  CombatEntity* OwnerEntity() const;
  bool Enable() const { return m_enable; }

  void EnableEffect();
  void ReEnableEffect();
  void DisableEffect();
  void SubstituteParams(const StatusParams& params);

  // Null when the ability's owner is gone or cannot assign effects. The target may be null.
  EffectAssignAction* CreateAssignAction(CombatEntityBase* target);
  // Empty when the effect is being applied already, loses its probability roll or is still cooling down.
  Application TryBeginApplication();
  void ApplyTo(EffectAssignAction& assignment);

 protected:
  void Awake() override;
  void OnSetParent(Entity* preParent, Entity* nowParent) override;
  void OnDestroy() override { DisableEffect(); }

 private:
  EffectComponent* AddKindComponent();
  void AddDecorators();

  std::shared_ptr<const Effect> m_config;
  // The parent, kept as it is set: every assignment asks for it, and telling an ability from other entities takes a
  // walk through the class tree.
  Handle<AbilityEntity> m_ownerAbility;
  Handle<EffectComponent> m_kindComponent;
  Handle<EffectTriggerEventBind> m_triggerEventBind;
  int64_t m_lastTriggerTime = 0;  // Frame time in milliseconds.
  bool m_enable = false;
  bool m_isApplying = false;
};

}  // namespace emberwick::combat
