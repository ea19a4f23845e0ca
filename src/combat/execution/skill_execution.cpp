/*
 * Plays an execution asset: Awake makes a child for each clip, BeginExecute starts them, and
 * Update ends the cast when its time has passed. The caster and the skill are marked as busy in
 * between. The length counts from Awake, but the clips count from BeginExecute.
 */
#include "combat/execution/skill_execution.h"

#include "combat/abilities/skill_ability.h"
#include "combat/entity/combat_entity.h"
#include "combat/execution/execution_effect.h"
#include "framework/core/entity/update_component.h"
#include "framework/core/time/time_info.h"

namespace emberwick::combat {

// A null asset is replaced by a default one, so the other methods can read m_asset without a
// check.
SkillExecution::SkillExecution(combat::AbilityEntity* ability, std::shared_ptr<const combat::ExecutionObject> asset)
    : m_ability(ability), m_asset(asset ? std::move(asset) : std::make_shared<const combat::ExecutionObject>()) {}

void SkillExecution::Awake() {
  m_originTime = framework::TimeInfo::Instance().ClientNow();
  for (const ExecuteClipData& clip : m_asset->ExecuteClips) {
    // The pointer leads to the clip inside the asset but shares ownership of the whole asset, so
    // the clip stays valid without being copied.
    m_executionEffects.emplace_back(AddChild<ExecutionEffect>(std::shared_ptr<const ExecuteClipData>(m_asset, &clip)));
  }
  AddComponent<framework::UpdateComponent>();
}

CombatEntity& SkillExecution::OwnerEntity() const { return *GetParent<CombatEntity>(); }

combat::SkillAbility* SkillExecution::SkillAbility() const {
  return dynamic_cast<combat::SkillAbility*>(m_ability.Get());
}

void SkillExecution::BeginExecute() {
  // Set before the clips start, because effects of a clip that fires at once may look up the
  // running cast, as a knock-back does.
  OwnerEntity().SpellingExecution = this;
  if (combat::SkillAbility* skill = SkillAbility()) skill->Spelling = true;
  for (const Handle<ExecutionEffect>& clip : m_executionEffects) {
    if (clip) clip->BeginExecute();
  }
  FireEvent("BeginExecute");
}

void SkillExecution::Update() {
  // The clock counts milliseconds: 1500 become 1.5 s, which ends a cast of 3 s at a speed factor
  // of 2. The factor is read anew in each update.
  const float elapsed = static_cast<float>(framework::TimeInfo::Instance().ClientNow() - m_originTime) * 0.001f;
  if (elapsed >= m_asset->TotalTime / OwnerEntity().SpeedFactor()) EndExecute();
}

void SkillExecution::EndExecute() {
  // The marks are cleared while the parent can still be reached; left set, they would keep the
  // caster and skill busy.
  OwnerEntity().SpellingExecution.Reset();
  if (combat::SkillAbility* skill = SkillAbility()) skill->Spelling = false;
  Destroy(this);
}

}  // namespace emberwick::combat
