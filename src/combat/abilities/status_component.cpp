/*
 * Keeps the statuses of one entity in the order they were attached, and turns the bans of their
 * effects into calls on the unit. A caller tries TryRefresh first and attaches a new instance only
 * when that returns false. Bans are not counted: OnStatusesChanged works them out afresh from the
 * list, so the list and the effects' Enable flags must be current when it runs.
 */
#include "combat/abilities/status_component.h"

#include "combat/abilities/status_ability.h"
#include "combat/effects/ability_effect.h"
#include "combat/effects/ability_effect_component.h"
#include "combat/entity/combat_entity.h"
#include "framework/core/log/klog.h"

namespace emberwick::combat {

StatusAbility* StatusComponent::Find(int32_t statusTypeId) const {
  for (const Handle<StatusAbility>& status : m_statuses) {
    if (status && status->StatusConfig().ID == statusTypeId) return status.Get();
  }
  return nullptr;
}

StatusAbility* StatusComponent::AttachStatus(std::shared_ptr<const StatusConfigObject> config) {
  return m_statuses.emplace_back(GetEntity()->AddChild<StatusAbility>(std::move(config))).Get();
}

bool StatusComponent::TryRefresh(const StatusConfigObject& config) {
  // A stacking status skips the search, so the caller attaches another instance beside the old
  // one.
  const StatusAbility* present = config.CanStack ? nullptr : Find(config.ID);
  if (!present) return false;
  // A status without a lifetime component has nothing to restart, but still counts as refreshed.
  if (auto* lifeTime = present->GetComponent<StatusLifeTimeComponent>()) lifeTime->ResetTime();
  return true;
}

void StatusComponent::OnStatusRemove(StatusAbility& status) {
  // Erased before the event goes out, so a listener that searches the list no longer finds it.
  std::erase(m_statuses, Handle(&status));
  Publish(RemoveStatusEvent{GetEntity<CombatEntity>(), &status, status.Id()});
}

void StatusComponent::OnStatusesChanged(ActionControlType bans, bool isEnable) {
  CombatEntity& carrier = *GetEntity<CombatEntity>();
  const ActionControlType held = HeldBans();
  carrier.ActionControlType = held;
  const auto changes = [&](ActionControlType ban) {
    // When two statuses both forbid movement, ending one leaves the flag in held, and
    // ForbidMove(false) waits for the second.
    return carrier.Owner() && (isEnable ? HasFlag(held, ban) : HasFlag(bans, ban) && !HasFlag(held, ban));
  };
  if (changes(ActionControlType::MoveForbid)) carrier.Owner()->ForbidMove(isEnable);
  if (changes(ActionControlType::AttackForbid)) carrier.Owner()->ForbidAttack(isEnable);
  framework::KLog::Debug("OnStatusesChanged {0} >> hasAttackFlag={1}  hasAttackFlag={2}", held,
                         HasFlag(held, ActionControlType::MoveForbid), HasFlag(held, ActionControlType::AttackForbid));
}

ActionControlType StatusComponent::HeldBans() const {
  ActionControlType held = ActionControlType::None;
  for (const Handle<StatusAbility>& status : m_statuses) {
    if (!status) continue;
    for (const Handle<AbilityEffect>& effect : status->Effects().AbilityEffects()) {
      if (!effect || !effect->Enable()) continue;
      if (const auto* control = effect->EffectConfig().As<ActionControlEffect>()) {
        held = held | control->ActionControlType;
      }
    }
  }
  return held;
}

}  // namespace emberwick::combat
