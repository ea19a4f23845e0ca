// One hero, owned or still locked, and the attributes that its level, star and equipment give it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/bag/item.h"
#include "game/role/hero_skills.h"

namespace emberwick::game {

using game::EAttributeType;

enum class EHeroQualityType : int32_t { Unkonw, Civilization, Purple, Gold };

struct HeroDefine {
  // How screens draw stars. A hero's own cap is where its star rows end.
  static constexpr int32_t MAX_STAR_LEVEL = 15;
  static constexpr int32_t MAX_STAR_SLIPT_NUM = 3;

  static constexpr int32_t kEquipParts[] = {1, 2, 3, 4};
};

struct EquipSlot {
  void PutItem(game::ItemPtr item) { Item = std::move(item); }

  int32_t PartId = 0;
  // Null when nothing is worn. A worn item is not in the package.
  game::ItemPtr Item;
};

// Setting a hero, level or star that has no row throws config::KeyNotFoundError; HasRows tells beforehand.
class HeroData {
 public:
  static bool HasRows(int32_t cfgId, int32_t level, int32_t starLevel);

  // A locked hero of level 1 and one star.
  void InitWithConfig(const config::CfgHeroBase* cfg);
  void Init(int64_t id, int32_t cfgId, int32_t level, int32_t starLevel, bool isBattle);

  void SetId(int64_t id) { Id = id; }
  void SetBattle(bool isBattle) { IsBattle = isBattle; }
  void SetLevel(int32_t level);
  void SetStarLevel(int32_t starLevel);
  void SetEquip(int32_t partId, game::ItemPtr item);

  // Whether the player owns the hero.
  bool IsGetActive() const { return Id > 0; }
  bool IsMaxLevel() const { return !HasRows(CfgId, Level + 1, StarLevel); }
  bool IsMaxStar() const { return !HasRows(CfgId, Level, StarLevel + 1); }
  EquipSlot& GetEquipSlot(int32_t partId);
  bool IsEquipEmpty(int32_t partId) const;
  // How many of this item the hero wears in that part.
  int32_t WornCount(int32_t partId, int32_t itemId) const;

  int64_t GetAttribute(EAttributeType type) const;
  int32_t GetHp() const { return static_cast<int32_t>(GetAttribute(EAttributeType::Hp)); }
  int32_t GetAttack() const { return static_cast<int32_t>(GetAttribute(EAttributeType::Attack)); }
  int32_t GetDefence() const { return static_cast<int32_t>(GetAttribute(EAttributeType::Defense)); }
  // Without equipment, unlike GetAttribute.
  int32_t GetAttackSpeed() const { return CfgHeroBase->AttackSpeed; }
  int32_t GetFindTargetType() const { return CfgHeroBase->TargetType; }
  int32_t GetFightValue() const { return 1000; }
  // The text key of what a battle level brings; empty beyond the list.
  std::string GetLevelProperty(int32_t level) const;
  int32_t Career() const { return CfgHeroBase->Career; }
  int32_t Category() const { return CfgHeroBase->Category; }
  int32_t QualityType() const { return CfgHeroBase->QualityType; }

  // Given by the server; 0 while locked.
  int64_t Id = 0;
  int32_t CfgId = 0;
  // A text key.
  std::string Name;
  int32_t Level = 0;
  int32_t StarLevel = 0;
  // Whether it stands in the group in use.
  bool IsBattle = false;
  float LevelAttributeMultiplier = 0;
  float StartAttrubuteMultiplier = 0;
  const config::CfgHeroBase* CfgHeroBase = nullptr;
  const config::CfgHeroLevelAttribute* CfgLevelAttribute = nullptr;
  const config::CfgHeroStarAttribute* CfgStarAttribute = nullptr;
  // The slots' skills as battle units take them, locked ones included.
  std::vector<SkillInfoPtr> SkillInfoList;
  std::vector<SkillSlot> SkillSlots;
  std::map<int32_t, EquipSlot> EquipSlots;
  game::AttributeMap BaseAttribute;
  game::AttributeMap AllAttribute;

 private:
  void UpdateBaseAttribute();
  void CalculationAttribute();
  void InitSkillSlots();
  void SetSkillSlots();
};

using HeroPtr = std::shared_ptr<HeroData>;
using HeroList = std::vector<HeroPtr>;

}  // namespace emberwick::game
