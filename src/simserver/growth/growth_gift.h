// The growth gifts' rules: a target's progress becomes 1 when its chapter is cleared, bought or not, and its reward
// can be taken once, after the gift is bought and the progress is there.
#pragma once

#include <cstdint>
#include <vector>

#include "config/generated/gifts.h"
#include "config/generated/tables.h"

namespace emberwick::simserver {

struct DBGrowthTarget {
  int32_t Id = 0;
  int32_t Progress = 0;
  int32_t Status = 0;  // 1 once its reward is taken.
};

struct DBGrowthGift {
  int32_t GiftId = 0;
  int32_t Status = 0;  // 1 once bought.
};

inline constexpr int32_t kGrowthGiftBought = 1;
inline constexpr int32_t kGrowthTargetTaken = 1;

class SGrowthGifts {
 public:
  SGrowthGifts(const config::Tables& tables, std::vector<DBGrowthGift>& gifts, std::vector<DBGrowthTarget>& targets)
      : m_tables(tables), m_gifts(gifts), m_targets(targets) {}

  // The gift's record, made at first use; null for a gift that the tables do not have.
  DBGrowthGift* Gift(int32_t giftId);
  DBGrowthTarget& Target(int32_t targetId);
  // The target rows of that gift, in table order.
  std::vector<const config::CfgGrowthTarget*> TargetsOf(int32_t giftId) const;

  // The targets that clearing the chapter reaches now, each reported once.
  std::vector<const config::CfgGrowthTarget*> OnChapterCleared(int32_t chapterId);
  // 0 and the target marked taken, or why it cannot be taken.
  int32_t Claim(int32_t giftId, int32_t targetId);

 private:
  const config::Tables& m_tables;
  std::vector<DBGrowthGift>& m_gifts;
  std::vector<DBGrowthTarget>& m_targets;
};

class SRolePlayer;

// What the role keeps under "GrowthGifts".
std::vector<DBGrowthGift>& GrowthGiftRecords(SRolePlayer& player);
// What the role keeps under "GrowthTargets".
std::vector<DBGrowthTarget>& GrowthTargetRecords(SRolePlayer& player);

}  // namespace emberwick::simserver
