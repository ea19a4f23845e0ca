/*
 * Derives a hero's attributes and skills from its config rows and worn equipment. A change of
 * level, star or equipment runs UpdateBaseAttribute, which looks up the rows, resets the base
 * values and has CalculationAttribute work out the totals anew. The star row also sets the skill
 * levels, so SetSkillSlots must follow UpdateBaseAttribute. New values are stored before the
 * lookups that may throw, so HasRows is to be asked first.
 */
#include "game/role/hero_data.h"

#include "config/basis_points.h"
#include "config/configure_manager.h"
#include "engine/base/maths.h"
#include "framework/core/log/klog.h"

namespace emberwick::game {
namespace {

using config::ConfigureManager;
using enum game::EAttributeType;

constexpr int32_t kStarRowsPerQuality = 100;

// The attributes that grow with level and star, each with the percentage that raises it.
constexpr std::pair<EAttributeType, EAttributeType> kGrowing[] = {
    {Hp, HpAdd}, {Attack, AttackAdd}, {Defense, DefenseAdd}};

// Quality 2 with star 5 gives row 205.
int32_t StarRowId(const config::CfgHeroBase& hero, int32_t star) {
  return hero.QualityType * kStarRowsPerQuality + star;
}

}  // namespace

bool HeroData::HasRows(int32_t cfgId, int32_t level, int32_t starLevel) {
  const config::Tables& tables = ConfigureManager::CfgTable();
  const config::CfgHeroBase* hero = tables.TbHeroBase().GetOrDefault(cfgId);
  // Stars stay within 0 to 99 because quality 2 with star 100 would give 300, the row of quality 3
  // with star 0.
  return hero && tables.TbHeroLevelAttribute().GetOrDefault(level) && starLevel >= 0 &&
         starLevel < kStarRowsPerQuality && tables.TbHeroStarAttribute().GetOrDefault(StarRowId(*hero, starLevel));
}

void HeroData::InitWithConfig(const config::CfgHeroBase* cfg) {
  if (!cfg) return framework::KLog::Error("HeroData.InitWithConfig cfg is null");
  Init(0, cfg->Id, 1, 1, false);
}

void HeroData::Init(int64_t id, int32_t cfgId, int32_t level, int32_t starLevel, bool isBattle) {
  Id = id;
  CfgId = cfgId;
  Level = level;
  StarLevel = starLevel;
  IsBattle = isBattle;
  EquipSlots.clear();
  for (const int32_t part : HeroDefine::kEquipParts) GetEquipSlot(part);
  // Comes before the skills and the name, which read the rows it looks up.
  UpdateBaseAttribute();
  InitSkillSlots();
  SetSkillSlots();
  Name = CfgHeroBase->Name;
}

void HeroData::SetLevel(int32_t level) {
  Level = level;
  UpdateBaseAttribute();
  SetSkillSlots();
}

void HeroData::SetStarLevel(int32_t starLevel) {
  StarLevel = starLevel;
  UpdateBaseAttribute();
  SetSkillSlots();
}

// A null item empties the part; the totals are then worked out without it.
void HeroData::SetEquip(int32_t partId, game::ItemPtr item) {
  GetEquipSlot(partId).PutItem(std::move(item));
  UpdateBaseAttribute();
}

EquipSlot& HeroData::GetEquipSlot(int32_t partId) {
  // Keeps a slot that exists. Adding others leaves the reference valid, as std::map does not move
  // its entries.
  return EquipSlots.try_emplace(partId, EquipSlot{partId, nullptr}).first->second;
}

bool HeroData::IsEquipEmpty(int32_t partId) const {
  const auto slot = EquipSlots.find(partId);
  return slot == EquipSlots.end() || !slot->second.Item;
}

int32_t HeroData::WornCount(int32_t partId, int32_t itemId) const {
  if (IsEquipEmpty(partId)) return 0;
  const game::Item& worn = *EquipSlots.at(partId).Item;
  return worn.ItemId == itemId ? worn.Count : 0;
}

int64_t HeroData::GetAttribute(EAttributeType type) const {
  const auto value = AllAttribute.find(type);
  return value == AllAttribute.end() ? 0 : value->second;
}

std::string HeroData::GetLevelProperty(int32_t level) const {
  const std::vector<std::string>& keys = CfgHeroBase->LevelPropertyDes;
  // Levels count from 1, so level 1 reads keys[0].
  return level >= 1 && level <= std::ssize(keys) ? keys[static_cast<size_t>(level - 1)] : "";
}

void HeroData::UpdateBaseAttribute() {
  const config::Tables& tables = ConfigureManager::CfgTable();
  const config::CfgHeroBase& row = tables.TbHeroBase().Get(CfgId);
  CfgHeroBase = &row;
  CfgLevelAttribute = &tables.TbHeroLevelAttribute().Get(Level);
  CfgStarAttribute = &tables.TbHeroStarAttribute().Get(StarRowId(row, StarLevel));
  LevelAttributeMultiplier = config::FromBasisPoints(CfgLevelAttribute->AttributeMultiplierLevel);
  StartAttrubuteMultiplier = config::FromBasisPoints(CfgStarAttribute->AttributeMultiplierStar);
  // The three percentages start at 0, since equipment alone adds to them.
  BaseAttribute = {{Hp, row.BaseHp}, {Attack, row.BaseAttack}, {Defense, row.BaseDefense},
                   {HpAdd, 0},       {AttackAdd, 0},           {DefenseAdd, 0},
                   {Crit, row.Crit}, {CritMiss, row.CritMiss}, {CritDamage, row.CritDamage},
                   {Hit, row.Hit},   {HitMiss, row.HitMiss},   {AttackSpeed, row.AttackSpeed}};
  CalculationAttribute();
}

// Works in two passes: the first adds up base and equipment for each type, the second overwrites
// health, attack and defense with the grown values. The second needs the percentages finished.
// Base 100, star multiplier 1.5, level multiplier 2, 20 worn and 25% give 100 x 1.5 x 2 = 300,
// then 320, then 400.
void HeroData::CalculationAttribute() {
  game::AttributeMap worn;
  for (const EAttributeType type : game::kAttributeTypes) {
    for (const auto& [part, slot] : EquipSlots) {
      if (slot.Item && slot.Item->EquipInfo) worn[type] += game::AttributeOf(*slot.Item->EquipInfo, type);
    }
    AllAttribute[type] = BaseAttribute[type] + worn[type];
  }
  // Each step rounds to float, and the order shows in the result: 100 raised by 5% is 104.
  for (const auto& [type, percentage] : kGrowing) {
    const float grown = StartAttrubuteMultiplier * static_cast<float>(BaseAttribute[type]) * LevelAttributeMultiplier;
    const float equipped = grown + static_cast<float>(worn[type]);
    const float factor = config::FromBasisPoints(AllAttribute[percentage]) + 1.f;
    AllAttribute[type] = FloorToInt(factor * equipped);
  }
}

void HeroData::InitSkillSlots() {
  SkillSlots.clear();
  for (const int32_t skillType : CfgHeroBase->SkillSlot) SkillSlots.emplace_back().SetSkill(skillType);
}

void HeroData::SetSkillSlots() {
  SkillInfoList.clear();
  const std::vector<int32_t>& levels = CfgStarAttribute->SkillsLevel;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (i >= SkillSlots.size()) {
      framework::KLog::Error("HeroData.SetSkillSlots cnt >= this.SkillSlots.Count");
      continue;
    }
    // Levels 2, 1, 0 put the first two slots at 2 and 1; the third keeps the level it has, 0 after
    // InitSkillSlots.
    if (levels[i] > 0) SkillSlots[i].SetSkillLevel(levels[i]);
    // Shares the slot's SkillInfo, so a later level change shows here too.
    SkillInfoList.push_back(SkillSlots[i].GetSkillInfo());
  }
}

}  // namespace emberwick::game
