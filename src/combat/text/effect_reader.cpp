/*
 * Reads one line of a skill or status block into an effect record. The line's first word selects a
 * reader from a table, which creates the record and takes the arguments peculiar to that kind. The
 * options that kinds share, such as chance, cooldown and trigger, are read afterwards into the
 * same record, which leaves here as const.
 */
#include "combat/text/effect_reader.h"

#include "combat/text/line_reader.h"

namespace emberwick::combat {
namespace {

using EffectPtr = std::shared_ptr<Effect>;

EffectPtr ReadDamage(LineReader& line) {
  auto effect = std::make_shared<DamageEffect>();
  effect->DamageValueFormula = line.Argument("a formula");
  effect->CanCrit = line.Flag("crit");
  line.Read("ratio", effect->DamageRatio);
  line.Read("type", effect->DamageType);
  // The pair is the reduction and then the floor, both in percent: 20 and 50 give ReducePercent 20
  // and MinPercent 50. Without the option the effect carries no decorator.
  if (Vec2 percentages{}; line.Read("falloff", percentages)) {
    auto decorator = std::make_shared<DamageReduceWithTargetCountDecorator>();
    decorator->ReducePercent = percentages.x;
    decorator->MinPercent = percentages.y;
    effect->Decorators.push_back(decorator);
  }
  return effect;
}

EffectPtr ReadCure(LineReader& line) {
  auto effect = std::make_shared<CureEffect>();
  effect->CureValueFormula = line.Argument("a formula");
  return effect;
}

EffectPtr ReadAddStatus(LineReader& line) {
  auto effect = std::make_shared<AddStatusEffect>();
  effect->AddStatus.Address = StatusAddress(line.Argument<int32_t>("a status id"));
  effect->Params = line.Params();
  return effect;
}

EffectPtr ReadRemoveStatus(LineReader& line) {
  auto effect = std::make_shared<RemoveStatusEffect>();
  effect->RemoveStatus.Address = StatusAddress(line.Argument<int32_t>("a status id"));
  return effect;
}

EffectPtr ReadForbid(LineReader& line) {
  using enum ActionControlType;
  auto effect = std::make_shared<ActionControlEffect>();
  // Each missing flag contributes None, which is 0, so both flags give 2 | 4 = 6, and a result of
  // None means that neither was written.
  effect->ActionControlType = (line.Flag("move") ? MoveForbid : None) | (line.Flag("attack") ? AttackForbid : None);
  if (effect->ActionControlType == None) line.Fail("forbid needs move, attack or both");
  return effect;
}

EffectPtr ReadModify(LineReader& line) {
  auto effect = std::make_shared<AttributeModifyEffect>();
  effect->AttributeType = line.Argument<EPropertyType>("a property");
  effect->ModifyType = line.Argument<ModifyType>("Add, PercentAdd or AddBase");
  effect->NumericValue = line.Argument("a formula");
  return effect;
}

EffectPtr ReadPushSkill(LineReader& line) {
  auto effect = std::make_shared<AddSkillAbilityEffect>();
  // The id is read as a number and turned back into text, because the record holds it as a string.
  effect->SkillConfigId = std::to_string(line.Argument<int32_t>("a skill id"));
  return effect;
}

EffectPtr Custom(std::string_view rule, StatusParams params = {}) {
  auto effect = std::make_shared<CustomEffect>();
  effect->CustomEffectType = rule;
  effect->Params = std::move(params);
  return effect;
}

EffectPtr ReadBlock(LineReader& line) {
  // The percentage travels as a text parameter: 25 becomes the pair "percent" and "25".
  return Custom(CustomEffect::kBlock, {{"percent", std::to_string(line.Argument<int32_t>("a percentage"))}});
}

// A new keyword needs a row here. The entries are plain function pointers, so a lambda must
// capture nothing and return exactly EffectPtr; that is why the one for clear-statuses spells out
// its return type.
constexpr std::pair<std::string_view, EffectPtr (*)(LineReader&)> kReaders[] = {
    {"damage", ReadDamage},
    {"cure", ReadCure},
    {"add-status", ReadAddStatus},
    {"remove-status", ReadRemoveStatus},
    {"clear-statuses", [](LineReader&) -> EffectPtr { return std::make_shared<ClearAllStatusEffect>(); }},
    {"forbid", ReadForbid},
    {"modify", ReadModify},
    {"push-skill", ReadPushSkill},
    {"block", ReadBlock},
    {"invincible", [](LineReader&) { return Custom(CustomEffect::kInvincible); }},
    {"knock-back", [](LineReader&) { return Custom(CustomEffect::kKnockBack); }},
};

void ReadTrigger(LineReader& line, Effect& effect) {
  const bool isInstant = line.Flag("instant");
  const bool onAction = line.Read("on", effect.ActionPointType);
  const bool onCondition = line.Read("when", effect.ConditionType);
  // The flags add up as 0 or 1, so a sum of 2 or 3 means that triggers were combined. With none of
  // them the trigger type stays None.
  if (isInstant + onAction + onCondition > 1) line.Fail("instant, on= and when= exclude one another");
  if (isInstant) effect.EffectTriggerType = EffectTriggerType::Instant;
  if (onAction) effect.EffectTriggerType = EffectTriggerType::Action;
  if (onCondition) effect.EffectTriggerType = EffectTriggerType::Condition;

  // A condition with an empty parameter is never listened to, even the one that has no use for a parameter.
  if (effect.ConditionType == ConditionEventType::WhenUnitDead) effect.ConditionParam = "0";
  line.Read("value", effect.ConditionParam);
  // This is tested before the target checks are appended, since their text would make an empty
  // parameter look filled.
  if (onCondition && effect.ConditionParam.empty()) line.Fail("this condition needs value=");
  // With value=30 and if=A the parameter becomes "30&A". The first "&" is supplied here; further
  // checks must bring their own, as in A&!B.
  if (std::string checks; line.Read("if", checks)) effect.ConditionParam += "&" + checks;
}

EffectPtr ReadKind(LineReader& line, std::string_view keyword) {
  for (const auto& [name, read] : kReaders) {
    if (name == keyword) return read(line);
  }
  // Fail must not return, as there is no effect to give back for an unknown keyword.
  line.Fail("\"" + std::string(keyword) + "\" is not an effect");
}

}  // namespace

std::shared_ptr<const Effect> ReadEffect(const Outline& source, bool isSkillEffect) {
  LineReader line(source);
  const EffectPtr effect = ReadKind(line, source.Word(0));
  // Set before the trigger is considered below, because HideTriggerType reads it.
  effect->IsSkillEffect = isSkillEffect;
  effect->Enabled = !line.Flag("disabled");
  // These act on being switched on, which a skill's effects never are.
  const bool isSwitched = effect->Attribute().IsLasting || effect->Kind() == EffectKind::Custom;
  if (isSwitched && isSkillEffect) line.Fail(std::string(source.Word(0)) + " works only in a status");
  // Switched effects are not applied by a trigger, so chance, cooldown and trigger options are not
  // read for them.
  if (!isSwitched) {
    line.Read("chance", effect->TriggerProbability);
    line.Read("cooldown", effect->CDTime);
    // A skill's effects skip this as well, so trigger options are read just for those status
    // effects that are applied to a target.
    if (!effect->HideTriggerType()) ReadTrigger(line, *effect);
  }
  line.Finish();
  return effect;
}

}  // namespace emberwick::combat
