// Finds what would make a compiled skill, status or execution silently do nothing, or never stop.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "combat/records/ability_records.h"
#include "combat/records/execution_records.h"
#include "engine/assets/asset_index.h"

namespace emberwick::content {

// Reads the assets from the current world.
class SkillChecker {
 public:
  explicit SkillChecker(const engine::AssetIndex& index);

  // Throws std::invalid_argument for the asset's first mistake.
  void Check(std::string_view kind, const std::string& address) const;

  // The formulas and conditions of a status, as they are with these parameters.
  void CheckEffects(const combat::EffectList& effects, const combat::StatusParams& params) const;

 private:
  template <class Config>
  void CollectStatusUses(const Config& config);
  void CheckSkill(const combat::SkillConfigObject& skill) const;
  void CheckStatus(const std::string& address, const combat::StatusConfigObject& status) const;
  void CheckExecution(const combat::ExecutionObject& execution) const;
  void CheckEffectPositions(const std::string& execution, size_t effectCount, std::set<std::string>& seen) const;
  bool LeadsAtOnceTo(const std::string& from, const std::string& goal, std::set<std::string>& seen) const;
  // An empty address is no reference.
  void Require(std::string_view kind, const std::string& address) const;

  const engine::AssetIndex& m_index;
  // By status address, the parameters of each place that applies it.
  std::map<std::string, std::vector<combat::StatusParams>> m_statusUses;
};

}  // namespace emberwick::content
