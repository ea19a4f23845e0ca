// The skill and status assets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/records/effect_records.h"
#include "engine/assets/asset.h"
#include "engine/base/maths.h"

namespace emberwick::combat {

enum class SkillSpellType { Initiative = 0, Passive = 1 };
enum class SkillTargetSelectType { PlayerSelect = 0, CollisionSelect = 1, ConditionSelect = 2, Custom = 3 };
enum class SkillAffectTargetType {
  Self = 0,
  SelfTeam = 1,
  EnemyTeam = 2,
  AppointJob = 3,
  AllHero = 4,
  AllHeroButMe = 4
};
enum class StatusType { Buff = 0, Debuff = 1, Other = 2 };

// A status that a passive skill or another status brings along, and takes away when it ends.
struct ChildStatus {
  StatusRef StatusConfigObject;
  StatusParams Params;
};

struct SkillConfigObject {
  static constexpr std::string_view kKind = "skill";
  static engine::AssetPtr<SkillConfigObject> Decode(engine::AssetFile& file);

  int32_t Id = 0;
  std::string Name = "技能1";  // Unique among the skills of one unit.
  combat::SkillSpellType SkillSpellType = combat::SkillSpellType::Initiative;
  float SpellDistance = 0;
  SkillAffectTargetType AffectTargetType = SkillAffectTargetType::Self;
  int32_t AffectTargetRoleType = 0;
  int32_t SkillType = 1;      // Selects the attack animation.
  int32_t SkillCastType = 0;  // Selects the wind-up animation; 0 for a skill without wind-up.
  int32_t SkillCastPos = 1;
  float PosDistance = 0;
  int32_t SkillCastTime = 10000;  // Length of the wind-up, in milliseconds.
  float SkillCastRange = 0;
  Vec2 SkillCastRect{};  // Size of the marker shown during the wind-up.
  std::string SkillCastEffect;
  SkillTargetSelectType TargetSelectType = SkillTargetSelectType::PlayerSelect;
  std::string SkillHurtEffect;
  uint32_t ColdTime = 0;  // Milliseconds, before attack speed.
  bool EnableChildrenStatuses = false;
  std::vector<ChildStatus> ChildrenStatuses;
  std::string SkillDescription;
  EffectList Effects;
};

struct StatusConfigObject {
  static constexpr std::string_view kKind = "status";
  static engine::AssetPtr<StatusConfigObject> Decode(engine::AssetFile& file);

  const std::string& GetParticleEffect() const { return ParticleEffect; }

  int32_t ID = 0;  // For a buff, the id of its table row.
  std::string Name = "状态1";
  combat::StatusType StatusType = combat::StatusType::Buff;
  bool ShowInStatusSlots = false;
  bool CanStack = false;        // When false, applying it again only restarts its time.
  int32_t MaxStack = 0;         // Not enforced.
  int32_t DurationTime = 2000;  // Milliseconds; 0 for no end.
  int32_t FrequencyTime = 0;    // Milliseconds between repeats; 0 for none.
  int32_t ColdTime = 0;
  bool EnableChildrenStatuses = false;
  std::vector<ChildStatus> ChildrenStatuses;
  EffectList Effects;
  std::string ParticleEffect;
  EAttachPointType AttachPointType = EAttachPointType::UIPoint;
  std::string Audio;
  std::string StatusDescription;
};

// "Skill_{id}", "Execution_{id}" and "Status_{id}".
std::string SkillAddress(int32_t skillId);
std::string ExecutionAddress(int32_t skillId);
std::string StatusAddress(int32_t statusId);

// Replaces every key in the text by its value, each replacement working on the result of the one before.
std::string ProcessReplaceKV(std::string text, const StatusParams& params);

// Attribute formulas may be written as percentages; the sign means nothing.
std::string WithoutPercentSigns(std::string text);

}  // namespace emberwick::combat
