/*
 * Turns the outline block of a skill or a status into its config record. Both readers work alike:
 * they check the block's kind, set defaults, let the options of the head line replace them, and
 * then pass the nested lines to a shared body reader that sorts them into child statuses and
 * effects.
 */
#include "combat/text/asset_readers.h"
#include "combat/text/effect_reader.h"
#include "combat/text/line_reader.h"

namespace emberwick::combat {
namespace {

constexpr float kDefaultSpellDistance = 2;
// Milliseconds. It takes the place of the record's own default of 10000 for skills read from text.
constexpr int32_t kDefaultWindUpMs = 1000;

ChildStatus ReadChild(const Outline& source) {
  LineReader line(source);
  ChildStatus child{{StatusAddress(line.Argument<int32_t>("a status id"))}, line.Params()};
  line.Finish();
  return child;
}

// Serves both records because they name their child and effect fields alike. A line that does not
// start with "child" is taken for an effect, so an unknown keyword is reported by the effect
// reader.
template <class Config>
void ReadBody(const Outline& block, Config& config) {
  for (const Outline& line : block.children) {
    if (line.Word(0) == "child") {
      config.ChildrenStatuses.push_back(ReadChild(line));
    } else {
      // The record's type tells the effect reader who owns the effect: true for a skill, false for
      // a status.
      config.Effects.push_back(ReadEffect(line, std::is_same_v<Config, SkillConfigObject>));
    }
  }
  config.EnableChildrenStatuses = !config.ChildrenStatuses.empty();
}

}  // namespace

SkillConfigObject ReadSkill(const Outline& block) {
  if (block.Word(0) != "skill") block.Fail("not a skill");
  LineReader line(block);
  SkillConfigObject skill;
  skill.Id = line.Argument<int32_t>("an id");
  // The address doubles as the default name, so skill 12 is called "Skill_12" unless a name is
  // given. The id must be read first, and the defaults set before the options that may replace
  // them.
  skill.Name = SkillAddress(skill.Id);
  skill.AffectTargetType = SkillAffectTargetType::EnemyTeam;
  skill.SpellDistance = kDefaultSpellDistance;
  skill.SkillCastTime = kDefaultWindUpMs;
  if (line.Flag("passive")) skill.SkillSpellType = SkillSpellType::Passive;
  line.Read("name", skill.Name);
  line.Read("affects", skill.AffectTargetType);
  line.Read("distance", skill.SpellDistance);
  line.Read("cooldown", skill.ColdTime);
  line.Read("animation", skill.SkillType);
  line.Read("hurt", skill.SkillHurtEffect);
  line.Read("windup", skill.SkillCastType);
  line.Read("windup-time", skill.SkillCastTime);
  line.Read("marker", skill.SkillCastEffect);
  line.Read("marker-size", skill.SkillCastRect);
  line.Read("marker-radius", skill.SkillCastRange);
  if (line.Flag("marker-on-target")) skill.SkillCastPos = 2;
  line.Read("description", skill.SkillDescription);
  line.Finish(true);
  ReadBody(block, skill);
  // This has to follow the reading of the body, which is what sets the flag.
  if (skill.EnableChildrenStatuses && skill.SkillSpellType != SkillSpellType::Passive) {
    block.Fail("only a passive skill brings child statuses");
  }
  return skill;
}

StatusConfigObject ReadStatus(const Outline& block) {
  if (block.Word(0) != "status") block.Fail("not a status");
  LineReader line(block);
  StatusConfigObject status;
  status.ID = line.Argument<int32_t>("an id");
  status.Name = StatusAddress(status.ID);
  status.AttachPointType = EAttachPointType::RootPoint;
  status.CanStack = line.Flag("stacks");
  line.Read("name", status.Name);
  line.Read("type", status.StatusType);
  line.Read("duration", status.DurationTime);
  line.Read("every", status.FrequencyTime);
  line.Read("particles", status.ParticleEffect);
  line.Read("attach", status.AttachPointType);
  line.Read("description", status.StatusDescription);
  line.Finish(true);
  ReadBody(block, status);
  return status;
}

}  // namespace emberwick::combat
