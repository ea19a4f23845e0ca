// A hero before and after its last improvement, for the screens that show the gains.
#pragma once

#include <string>
#include <vector>

#include "game/role/hero_data.h"

namespace emberwick::heroes {

class HeroManager;

struct HeroPropertyCacheData {
  int64_t GetDiffValue() const { return NewValue - OldValue; }
  bool IsValueChanged() const { return OldValue != NewValue; }
  std::string GetPropertyName() const;

  game::EAttributeType AttributeType{};
  int64_t OldValue = 0;
  int64_t NewValue = 0;
};

struct HeroSkillCacheData {
  bool IsSkillChanged() const { return OldSkill && NewSkill && OldSkill->Level != NewSkill->Level; }

  int32_t SkillTypeId = 0;
  // A copy, and the hero's own record.
  game::SkillInfoPtr OldSkill;
  game::SkillInfoPtr NewSkill;
};

// Holds one snapshot at a time.
class HeroPropertyCache {
 public:
  explicit HeroPropertyCache(const HeroManager& manager) : m_heroManager(manager) {}

  // Before the request, and after its success.
  void CacheProperty(const game::HeroData& hero);
  void CalculationPropertyDiff(int64_t heroId);
  void Reset();

  std::vector<HeroPropertyCacheData> GetDiffAttrList() const;
  std::vector<HeroSkillCacheData> GetDiffSkillList() const;

 private:
  const HeroManager& m_heroManager;
  std::vector<HeroPropertyCacheData> m_heroPropertyCache;
  std::vector<HeroSkillCacheData> m_heroSkillCache;
};

}  // namespace emberwick::heroes
