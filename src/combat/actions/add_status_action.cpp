/*
 * Carries out one status assignment: refreshes a status that is already there, or attaches a new
 * instance, sets it up and applies it.
 */
#include "combat/actions/add_status_action.h"

#include "combat/abilities/status_ability.h"
#include "combat/abilities/status_component.h"
#include "combat/entity/combat_entity.h"

namespace emberwick::combat {

void AddStatusAction::ApplyAddStatus() {
  const combat::AddStatusEffect* effect = AddStatusEffect();
  if (effect && Target) AddStatus(*effect);
  FinishAction();
}

void AddStatusAction::AddStatus(const combat::AddStatusEffect& effect) {
  auto config = effect.AddStatus.Get();
  auto* statuses = Target->GetComponent<StatusComponent>();
  if (!config || statuses->TryRefresh(*config)) return;

  StatusAbility* status = statuses->AttachStatus(std::move(config));
  // Kept as a handle before Apply, so that the test afterwards notices when the status is gone.
  Status = status;
  // Target and level are set before Apply, which already runs instant effects.
  status->TargetEntity = Target;
  if (SourceAbility) status->Level = SourceAbility->Level;
  status->Apply(Creator.Get(), effect.Params);
  // Its instant effects may have killed the target, or the creator.
  if (Status && !IsDisposed()) TriggerActionPoints(ActionPointType::PostGiveStatus, ActionPointType::PostReceiveStatus);
}

}  // namespace emberwick::combat
