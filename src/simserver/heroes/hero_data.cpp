/*
 * Ties a hero's level and star to config rows and derives its stats from them. The constructor and
 * both setters end in UpdateAttribute, which looks the rows up again and turns their basis points
 * into the multipliers that Grown applies. Writing Level or StarLevel directly would leave the old
 * rows and stats in place.
 */
#include "simserver/heroes/hero_data.h"

#include <cmath>

#include "config/basis_points.h"
#include "engine/base/maths.h"
#include "protocol/legacy/heroes.h"

namespace emberwick::simserver {

SHeroData::SHeroData(const config::Tables& tables, int64_t id, int32_t cfgId, int32_t level, int32_t starLevel,
                     bool isBattle)
    : Id(id), CfgId(cfgId), Level(level), StarLevel(starLevel), IsBattle(isBattle), m_tables(&tables) {
  UpdateAttribute();
  if (CfgHeroBase) Name = CfgHeroBase->Name;
}

void SHeroData::SetLevel(int32_t level) {
  Level = level;
  UpdateAttribute();
}

void SHeroData::SetStarLevel(int32_t star) {
  StarLevel = star;
  UpdateAttribute();
}

bool SHeroData::IsMaxLevel() const {
  return !CfgLevelAttribute || !m_tables->TbHeroLevelAttribute().GetOrDefault(Level + 1);
}

bool SHeroData::IsMaxStar() const { return !CfgStarAttribute || !StarRow(StarLevel + 1); }

void SHeroData::FillHeroInfo(legacy::S2C_HeroInfo& info) const {
  info.set_id(Id);
  info.set_heroid(CfgId);
  info.set_level(Level);
  info.set_star(StarLevel);
  info.set_isbattle(IsBattle);
}

void SHeroData::UpdateAttribute() {
  // The base row comes first, because StarRow takes the quality from it.
  CfgHeroBase = m_tables->TbHeroBase().GetOrDefault(CfgId);
  CfgLevelAttribute = m_tables->TbHeroLevelAttribute().GetOrDefault(Level);
  CfgStarAttribute = StarRow(StarLevel);
  LevelAttributeMultiplier =
      CfgLevelAttribute ? config::FromBasisPoints(CfgLevelAttribute->AttributeMultiplierLevel) : 0;
  StartAttrubuteMultiplier = CfgStarAttribute ? config::FromBasisPoints(CfgStarAttribute->AttributeMultiplierStar) : 0;
}

const config::CfgHeroStarAttribute* SHeroData::StarRow(int32_t star) const {
  constexpr int32_t kRowsPerQuality = 100;
  // Keys are quality * 100 + star: quality 3, star 7 is row 307. Star 100 would give 400, a key of
  // quality 4.
  if (!CfgHeroBase || star >= kRowsPerQuality) return nullptr;
  return m_tables->TbHeroStarAttribute().GetOrDefault(QualityType() * kRowsPerQuality + star);
}

// A base of 101 at 1.5 and 1.25 gives 189.375, so 189. A missing level or star row makes it 0.
int32_t SHeroData::Grown(int64_t base) const {
  return FloorToInt(StartAttrubuteMultiplier * static_cast<float>(base) * LevelAttributeMultiplier);
}

}  // namespace emberwick::simserver
