/*
 * Holds the rows of the hero-skill, buff and monster tables against the assets and skills they
 * name. The tables are read back from the build's output folder, so they must have been written
 * there first, while the assets come from the current world. A mistake inside a row's lambda is
 * thrown and left to `build.Attempt`, and the other checks call `build.Error` themselves.
 */
#include <fmt/format.h>

#include <map>

#include "config/generated/heroes.h"
#include "config/generated/monsters.h"
#include "config/generated/scenes.h"
#include "config/generated/tables.h"
#include "content/skills/skill_checker.h"
#include "content/skills/skill_steps.h"
#include "engine/scene/world.h"

namespace emberwick::content {
namespace {

using combat::SkillConfigObject;
using combat::StatusConfigObject;

constexpr const char* kHeroSkillRows = "tables/hero_skill.rows";
constexpr const char* kBuffRows = "tables/buff.rows";
constexpr const char* kMonsterRows = "tables/monster_base.rows";

template <class Asset>
const Asset& Named(int32_t row, const std::string& address) {
  // Asking `Has` first lets the message name the row that holds the bad address.
  engine::AssetCatalogue& assets = engine::World::Current().Assets();
  if (!assets.Has<Asset>(address)) {
    throw std::invalid_argument(fmt::format("row {}: there is no {} \"{}\"", row, Asset::kKind, address));
  }
  return *assets.Require<Asset>(address);
}

void RequireSameId(int32_t row, const std::string& address, int32_t assetId) {
  if (row != assetId) throw std::invalid_argument(fmt::format("row {}: {} has the id {}", row, address, assetId));
}

// An effect can teach any skill to any unit, so only the levels of one hero skill are sure never to meet.
void CheckSkillNames(ContentBuild& build, const config::Tables& tables) {
  // Gives nothing for an id without a hero-skill row.
  const auto heroSkillType = [&](int32_t id) {
    const config::CfgHeroSkillBase* row = tables.TbHeroSkill().GetOrDefault(id);
    return row ? std::optional(row->SkillType) : std::nullopt;
  };
  std::map<std::string, int32_t> idsByName;
  for (const std::string& address : build.Index().Addresses(SkillConfigObject::kKind)) {
    const auto& skill = Named<SkillConfigObject>(0, address);
    // `try_emplace` keeps the id that came first, so every later skill of that name is compared
    // with the same one.
    const int32_t first = idsByName.try_emplace(skill.Name, skill.Id).first->second;
    // The middle test matters because two empty optionals compare equal, which would let two
    // skills without hero rows share a name.
    if (first == skill.Id || (heroSkillType(first) && heroSkillType(first) == heroSkillType(skill.Id))) continue;
    build.Error("skills", fmt::format("skills {} and {} are both named \"{}\"", first, skill.Id, skill.Name));
  }
}

}  // namespace

void CheckSkillRows(ContentBuild& build) {
  config::Tables tables;
  tables.LoadFolder(build.OutputFolder() / "tables");
  CheckSkillNames(build, tables);

  for (const config::CfgHeroSkillBase& row : tables.TbHeroSkill().DataList()) {
    // Level 0 is the locked form of a skill, which no unit loads.
    if (row.Level == 0) continue;
    build.Attempt(kHeroSkillRows, [&] {
      RequireSameId(row.SkillId, row.SkillConfig, Named<SkillConfigObject>(row.SkillId, row.SkillConfig).Id);
      // Only the asset's existence matters here, so the result is dropped.
      Named<combat::ExecutionObject>(row.SkillId, row.ExecutionConfig);
    });
  }

  const SkillChecker checker(build.Index());
  for (const config::CfgBuff& row : tables.TbBuff().DataList()) {
    if (row.ResAsset.empty()) continue;
    build.Attempt(kBuffRows, [&] {
      const auto& status = Named<StatusConfigObject>(row.Id, row.ResAsset);
      RequireSameId(row.Id, row.ResAsset, status.ID);
      checker.CheckEffects(status.Effects, {});
    });
  }

  for (const config::CfgMonsterBase& row : tables.TbMonsterBase().DataList()) {
    // Zero or less is no skill, so a row with 0 in both places passes.
    if (row.BaseSkill <= 0 || row.BaseSkill != row.Skill2) continue;
    build.Error(kMonsterRows, fmt::format("row {}: has the skill {} twice", row.Id, row.BaseSkill));
  }
}

}  // namespace emberwick::content
