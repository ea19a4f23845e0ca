/*
 * Checks skills, statuses and executions for mistakes that would otherwise show only in play:
 * references to assets that do not exist, formulas and conditions that do not parse, and statuses
 * that renew themselves forever. The constructor first walks every skill and status to gather the
 * parameters with which each status is used. Check then judges one asset at a time, with those
 * parameters filled into its texts. The first mistake found is thrown as std::invalid_argument, so
 * one call reports at most one. The current world must have the indexed assets open, as they are
 * loaded from there.
 */
#include "content/skills/skill_checker.h"

#include <algorithm>
#include <stdexcept>

#include "combat/conditions/condition_check.h"
#include "combat/formula/expression.h"
#include "engine/base/text.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace emberwick::content {
namespace {

using namespace combat;

constexpr std::string_view kTemplate = engine::Template::kKind;
constexpr std::string_view kSound = "sound";

template <class Asset>
const Asset& Get(const std::string& address) {
  return *engine::World::Current().Assets().Require<Asset>(address);
}

[[noreturn]] void Refuse(const std::string& reason) { throw std::invalid_argument(reason); }

// `parameter` is the one name that the formula may use; an empty one allows none. The names are
// compared outside the try block, so that an unknown name is not reported as a formula that does
// not parse.
void CheckFormula(const std::string& formula, std::string_view parameter) {
  std::vector<std::string> names;
  try {
    names = Expression(formula).ParameterNames();
  } catch (const std::invalid_argument& error) {
    Refuse("the formula \"" + formula + "\" does not parse: " + error.what());
  }
  for (const std::string& name : names) {
    if (name != parameter) Refuse("\"" + name + "\" has no value in the formula \"" + formula + "\"");
  }
}

// The checks are parsed for every kind of trigger, and from the text as written. The condition's
// own value matters only to a Condition trigger, and is read after the parameters are filled in.
void CheckTrigger(const Effect& effect, const StatusParams& params) {
  for (const std::string& piece : ConditionCheckPieces(effect.ConditionParam)) {
    if (!ConditionCheck::Parse(piece)) Refuse("there is no check \"" + piece + "\"");
  }
  if (effect.EffectTriggerType != EffectTriggerType::Condition) return;
  const std::string value = ConditionOwnParam(ProcessReplaceKV(effect.ConditionParam, params));
  // These two conditions take a time, which may have a fraction; the others take a whole number.
  const bool isSeconds = effect.ConditionType == ConditionEventType::WhenInTimeNoDamage ||
                         effect.ConditionType == ConditionEventType::WhenIntervalTime;
  if (isSeconds ? !ParseNumber<float>(value) : !ParseNumber<int32_t>(value)) {
    Refuse("\"" + value + "\" is not a value for its condition");
  }
}

// What the clip does with the skill's effects, if anything.
const ActionEventData* EventOf(const ExecuteClipData& clip) {
  if (clip.ExecuteClipType == ExecuteClipType::ActionEvent) return &clip.ActionEventData;
  return clip.ExecuteClipType == ExecuteClipType::CollisionExecute ? &clip.CollisionExecuteData.ActionData : nullptr;
}

}  // namespace

// Has to see every user before any status is checked, because a status can be put on by any skill
// or by another status.
SkillChecker::SkillChecker(const engine::AssetIndex& index) : m_index(index) {
  for (const std::string& address : index.Addresses(SkillConfigObject::kKind)) {
    CollectStatusUses(Get<SkillConfigObject>(address));
  }
  for (const std::string& address : index.Addresses(StatusConfigObject::kKind)) {
    CollectStatusUses(Get<StatusConfigObject>(address));
  }
}

// Serves skills and statuses alike, as both have child statuses and effects. Every use adds an
// entry, even when its parameters repeat.
template <class Config>
void SkillChecker::CollectStatusUses(const Config& config) {
  for (const ChildStatus& child : config.ChildrenStatuses) {
    m_statusUses[child.StatusConfigObject.Address].push_back(child.Params);
  }
  for (const std::shared_ptr<const Effect>& effect : config.Effects) {
    if (const auto* add = effect->As<AddStatusEffect>()) m_statusUses[add->AddStatus.Address].push_back(add->Params);
  }
}

// Other kinds pass unchecked.
void SkillChecker::Check(std::string_view kind, const std::string& address) const {
  if (kind == SkillConfigObject::kKind) CheckSkill(Get<SkillConfigObject>(address));
  if (kind == StatusConfigObject::kKind) CheckStatus(address, Get<StatusConfigObject>(address));
  if (kind == ExecutionObject::kKind) CheckExecution(Get<ExecutionObject>(address));
}

void SkillChecker::CheckSkill(const SkillConfigObject& skill) const {
  CheckEffects(skill.Effects, {});
  for (const ChildStatus& child : skill.ChildrenStatuses) {
    Require(StatusConfigObject::kKind, child.StatusConfigObject.Address);
  }
  Require(kTemplate, skill.SkillHurtEffect);
  Require(kTemplate, skill.SkillCastEffect);
  Require(ExecutionObject::kKind, ExecutionAddress(skill.Id));
  // Executions refer to effects by position, and only enabled ones count towards the highest that
  // is allowed.
  const auto enabled = std::ranges::count_if(skill.Effects, [](const auto& effect) { return effect->Enabled; });
  std::set<std::string> seen;
  CheckEffectPositions(ExecutionAddress(skill.Id), static_cast<size_t>(enabled), seen);
}

void SkillChecker::CheckStatus(const std::string& address, const StatusConfigObject& status) const {
  const auto uses = m_statusUses.find(address);
  // Each use is checked by itself, since a formula can be sound with one set of parameters and
  // broken with another. A status that nothing uses is still checked once, with empty parameters.
  for (const StatusParams& params : uses == m_statusUses.end() ? std::vector<StatusParams>(1) : uses->second) {
    CheckEffects(status.Effects, params);
  }
  for (const ChildStatus& child : status.ChildrenStatuses) {
    Require(StatusConfigObject::kKind, child.StatusConfigObject.Address);
  }
  Require(kTemplate, status.ParticleEffect);
  std::set<std::string> seen;
  if (LeadsAtOnceTo(address, address, seen)) Refuse("it puts itself on its carrier without end");
}

// Looks at every asset field whatever the clip's type, which works because Require lets empty
// addresses pass.
void SkillChecker::CheckExecution(const ExecutionObject& execution) const {
  for (const ExecuteClipData& clip : execution.ExecuteClips) {
    Require(kTemplate, clip.CollisionExecuteData.ObjAsset);
    Require(kTemplate, clip.ParticleEffectData.ParticleEffectKey);
    Require(kSound, clip.AudioData.AudioClip);
    if (const ActionEventData* event = EventOf(clip)) Require(ExecutionObject::kKind, event->NewExecution);
  }
}

// Parameters are filled in before a formula is parsed. Damage may refer only to the attack
// parameter and a cure only to the one for maximum HP, while an attribute change may name nothing
// and first loses its percent signs. Disabled effects are checked as well.
void SkillChecker::CheckEffects(const EffectList& effects, const StatusParams& params) const {
  for (const std::shared_ptr<const Effect>& effect : effects) {
    CheckTrigger(*effect, params);
    if (const auto* damage = effect->As<DamageEffect>()) {
      CheckFormula(ProcessReplaceKV(damage->DamageValueFormula, params), kAttackParameter);
    } else if (const auto* cure = effect->As<CureEffect>()) {
      CheckFormula(ProcessReplaceKV(cure->CureValueFormula, params), kHpMaxParameter);
    } else if (const auto* modify = effect->As<AttributeModifyEffect>()) {
      CheckFormula(WithoutPercentSigns(ProcessReplaceKV(modify->NumericValue, params)), "");
    } else if (const auto* add = effect->As<AddStatusEffect>()) {
      Require(StatusConfigObject::kKind, add->AddStatus.Address);
    } else if (const auto* push = effect->As<AddSkillAbilityEffect>()) {
      // The prefix means that this address is never empty, so an effect without a skill id is
      // refused too.
      Require(SkillConfigObject::kKind, "Skill_" + push->SkillConfigId);
    }
  }
}

// Follows the executions that a skill's execution starts, all held to the same effect count.
// `seen` ends the walk when they start each other in a circle. One that does not exist is passed
// over here, as Require reports it elsewhere.
void SkillChecker::CheckEffectPositions(const std::string& execution, size_t effectCount,
                                        std::set<std::string>& seen) const {
  if (!m_index.Find(ExecutionObject::kKind, execution) || !seen.insert(execution).second) return;
  for (const ExecuteClipData& clip : Get<ExecutionObject>(execution).ExecuteClips) {
    const ActionEventData* event = EventOf(clip);
    if (!event) continue;
    // With two enabled effects, 2 passes and 3 is refused.
    if (static_cast<size_t>(event->EffectApply) > effectCount) {
      Refuse(execution + " applies an effect that the skill lacks");
    }
    CheckEffectPositions(event->NewExecution, effectCount, seen);
  }
}

// Searches depth first for a way back to `goal` through links that act at once: child statuses,
// and instant effects that add a stacking status. `seen` stops it in loops that miss the goal. If
// A leads to B, and B and C lead to each other, the search for A ends with false, and the loop is
// found when B or C is checked.
bool SkillChecker::LeadsAtOnceTo(const std::string& from, const std::string& goal, std::set<std::string>& seen) const {
  const auto exists = [&](const StatusRef& status) { return m_index.Find(StatusConfigObject::kKind, status.Address); };
  // The goal is compared first, so a status that leads straight to itself is caught although it
  // was never put in `seen`.
  const auto leadsOn = [&](const StatusRef& next) {
    return next.Address == goal ||
           (exists(next) && seen.insert(next.Address).second && LeadsAtOnceTo(next.Address, goal, seen));
  };
  const auto& status = Get<StatusConfigObject>(from);
  for (const ChildStatus& child : status.ChildrenStatuses) {
    if (leadsOn(child.StatusConfigObject)) return true;
  }
  // Adding a status that does not stack ends the chain the second time round.
  return std::ranges::any_of(status.Effects, [&](const std::shared_ptr<const Effect>& effect) {
    // The order matters: the status must be known to exist before Get() loads it to read CanStack.
    const auto* add = effect->As<AddStatusEffect>();
    return add && add->EffectTriggerType == EffectTriggerType::Instant && exists(add->AddStatus) &&
           add->AddStatus.Get()->CanStack && leadsOn(add->AddStatus);
  });
}

// An empty address means that the field is not used, and passes. Only the index is asked; the
// asset is not loaded.
void SkillChecker::Require(std::string_view kind, const std::string& address) const {
  if (!address.empty() && !m_index.Find(kind, address)) {
    Refuse("there is no " + std::string(kind) + " \"" + address + "\"");
  }
}

}  // namespace emberwick::content
