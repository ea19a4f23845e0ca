// What a player must have done before a feature opens.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "config/generated/general.h"
#include "engine/base/ordered_map.h"

namespace emberwick::game {

// Reads the player's progress afresh at every check.
class UnlockCondition {
 public:
  // From a row's [kind, target]; null for an unknown kind.
  static std::unique_ptr<UnlockCondition> CreateCondition(std::span<const int32_t> params);

  virtual ~UnlockCondition() = default;
  // `error` is written when what the condition names does not exist.
  virtual bool CheckCondition(std::string& error) const = 0;

  int32_t ConditionTypeId = 0;

 protected:
  // The guide level, chapter, level or quest.
  int32_t m_target = 0;
};

class UnlockConditionGroup {
 public:
  void Init(const config::CfgUnlockBase& row);
  bool CheckCondition() const;

 private:
  OrderedMap<int32_t, std::unique_ptr<UnlockCondition>> m_conditions;
};

}  // namespace emberwick::game
