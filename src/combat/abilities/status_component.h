// The statuses on one combat entity, and the bans that they put on its unit.
#pragma once

#include <memory>
#include <vector>

#include "combat/entity/combat_entity_base.h"
#include "combat/records/ability_records.h"

namespace emberwick::combat {

class StatusAbility;

class StatusComponent : public Component {
 public:
  // Oldest first.
  const std::vector<Handle<StatusAbility>>& StatusList() const { return m_statuses; }
  // The oldest instance of a config id, or null.
  StatusAbility* Find(int32_t statusTypeId) const;

  StatusAbility* AttachStatus(std::shared_ptr<const StatusConfigObject> config);
  // When the status does not stack and is already here, restarts its time and returns true.
  bool TryRefresh(const StatusConfigObject& config);
  void OnStatusRemove(StatusAbility& status);

  // An effect that imposes these bans was switched on or off. A ban is lifted only when nothing else holds it.
  void OnStatusesChanged(ActionControlType bans, bool isEnable);

 private:
  ActionControlType HeldBans() const;

  std::vector<Handle<StatusAbility>> m_statuses;
};

}  // namespace emberwick::combat
