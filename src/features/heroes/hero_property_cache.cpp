/*
 * Measures what an improvement gained by comparing a hero's values before and after it.
 * CacheProperty fills the old side and CalculationPropertyDiff the new side, in that order, since
 * the second only completes entries that the first made. The diff lists are filtered copies, so
 * reading them leaves the snapshot intact.
 */
#include "features/heroes/hero_property_cache.h"

#include "features/heroes/hero_manager.h"
#include "game/bag/item_helper.h"

namespace emberwick::heroes {

std::string HeroPropertyCacheData::GetPropertyName() const { return game::ItemHelper::GetAttributeName(AttributeType); }

void HeroPropertyCache::CacheProperty(const game::HeroData& hero) {
  Reset();
  for (const game::EAttributeType type : game::kAttributeTypes) {
    m_heroPropertyCache.push_back({.AttributeType = type, .OldValue = hero.GetAttribute(type)});
  }
  for (const game::SkillSlot& slot : hero.SkillSlots) {
    // The skill is copied because the hero's own record may change with the upgrade, which would
    // make old and new look equal. Slots with skill type 0 are passed over.
    if (slot.SkillTypeId() != 0) m_heroSkillCache.push_back({slot.SkillTypeId(), slot.GetSkillInfo()->Copy(), nullptr});
  }
}

void HeroPropertyCache::CalculationPropertyDiff(int64_t heroId) {
  const game::HeroPtr hero = m_heroManager.GetHero(heroId);
  if (!hero) return;
  for (HeroPropertyCacheData& entry : m_heroPropertyCache) entry.NewValue = hero->GetAttribute(entry.AttributeType);
  for (HeroSkillCacheData& entry : m_heroSkillCache) {
    for (const game::SkillSlot& slot : hero->SkillSlots) {
      // A skill that is no longer in a slot keeps a null NewSkill and counts as unchanged.
      if (slot.SkillTypeId() == entry.SkillTypeId) entry.NewSkill = slot.GetSkillInfo();
    }
  }
}

void HeroPropertyCache::Reset() {
  m_heroPropertyCache.clear();
  m_heroSkillCache.clear();
}

std::vector<HeroPropertyCacheData> HeroPropertyCache::GetDiffAttrList() const {
  auto changes = m_heroPropertyCache;
  std::erase_if(changes, [](const HeroPropertyCacheData& entry) { return !entry.IsValueChanged(); });
  return changes;
}

std::vector<HeroSkillCacheData> HeroPropertyCache::GetDiffSkillList() const {
  auto changes = m_heroSkillCache;
  std::erase_if(changes, [](const HeroSkillCacheData& entry) { return !entry.IsSkillChanged(); });
  return changes;
}

}  // namespace emberwick::heroes
