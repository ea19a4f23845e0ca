// One hero that a role owns, with the table rows that its level and star select.
#pragma once

#include <cstdint>
#include <string>

#include "config/generated/heroes.h"
#include "config/generated/tables.h"

namespace emberwick::legacy {
class S2C_HeroInfo;
}  // namespace emberwick::legacy

namespace emberwick::simserver {

// A saved hero whose rows have left the tables is kept as it is: its rows are null and it counts as fully grown.
class SHeroData {
 public:
  SHeroData(const config::Tables& tables, int64_t id, int32_t cfgId, int32_t level, int32_t starLevel, bool isBattle);

  void SetLevel(int32_t level);
  void SetStarLevel(int32_t star);
  void SetBattle(bool isBattle) { IsBattle = isBattle; }

  int32_t Career() const { return CfgHeroBase ? CfgHeroBase->Career : 0; }
  int32_t QualityType() const { return CfgHeroBase ? CfgHeroBase->QualityType : 0; }
  bool IsMaxLevel() const;
  bool IsMaxStar() const;

  int32_t GetBaseAttack() const { return CfgHeroBase ? CfgHeroBase->BaseAttack : 0; }
  int32_t GetBaseDefense() const { return CfgHeroBase ? CfgHeroBase->BaseDefense : 0; }
  int64_t GetBaseHP() const { return CfgHeroBase ? CfgHeroBase->BaseHp : 0; }
  int32_t GetAttack() const { return Grown(GetBaseAttack()); }
  int32_t GetDefence() const { return Grown(GetBaseDefense()); }
  int32_t GetHp() const { return Grown(GetBaseHP()); }
  int32_t GetFightValue() const { return 1000; }

  void FillHeroInfo(legacy::S2C_HeroInfo& info) const;

  int64_t Id;
  int32_t CfgId;
  std::string Name;
  int32_t Level;
  int32_t StarLevel;
  bool IsBattle;
  float LevelAttributeMultiplier = 0;
  float StartAttrubuteMultiplier = 0;
  const config::CfgHeroBase* CfgHeroBase = nullptr;
  const config::CfgHeroLevelAttribute* CfgLevelAttribute = nullptr;
  const config::CfgHeroStarAttribute* CfgStarAttribute = nullptr;

 private:
  void UpdateAttribute();
  const config::CfgHeroStarAttribute* StarRow(int32_t star) const;
  int32_t Grown(int64_t base) const;

  const config::Tables* m_tables;
};

}  // namespace emberwick::simserver
