// One heal.
#pragma once

#include <cstdint>

#include "combat/actions/effect_assign_action.h"

namespace emberwick::combat {

class CureAction : public ActionExecution {
 public:
  // Heals by the source effect's formula, or by CureValue when there is no source effect.
  void ApplyCure();
  const combat::CureEffect* CureEffect() const { return SourceEffectOf<combat::CureEffect>(*this); }

  int32_t CureValue = 0;
  bool IsCureSuccess = false;  // False for a target at full health.

 private:
  bool ComputeCure();
};

// On an ability: its carrier is healed by a fifth of all the damage it causes.
class DamageBloodSuckComponent : public Component {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnCauseDamage(CombatEntityBase& action);

  Handle<CombatEntity> m_carrier;
};

}  // namespace emberwick::combat
