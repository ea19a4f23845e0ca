/*
 * Runs a skill from attachment to removal. Waking builds its effects, prepares the cooldown timer
 * and starts loading the timeline, and a passive skill also activates at once. Executions are
 * created as children of the owner, from the skill's own asset or from a follow-up's. The cooldown
 * adds an update component while it runs and removes it when it ends, so an idle skill needs no
 * updates.
 */
#include "combat/abilities/skill_ability.h"

#include "combat/entity/combat_entity.h"
#include "combat/execution/skill_execution.h"
#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "framework/core/entity/update_component.h"
#include "framework/core/log/klog.h"

namespace emberwick::combat {

using framework::KLog;
using framework::UpdateComponent;

void SkillAbility::Awake() {
  SetName(m_config->Name);
  BuildEffects(m_config->Effects);
  SetCooldownTimer();
  m_cooldownTimer.OnFinish([this] { CoolDownFinish(); });
  LoadExecution();
  if (m_config->SkillSpellType == SkillSpellType::Passive) TryActivateAbility();
}

GameTask<> SkillAbility::LoadExecution() {
  try {
    const IFighter* owner = FighterOf(OwnerEntity());
    const std::string address = owner ? owner->GetExecutionAddress(m_config->Id) : ExecutionAddress(m_config->Id);
    // A passive skill is never cast, and needs no timeline.
    if (m_config->SkillSpellType == SkillSpellType::Passive) co_return;
    m_executionObject = co_await engine::World::Current().Assets().LoadAsync<combat::ExecutionObject>(address);
  } catch (const std::exception& error) {
    KLog::Error("ExecutionObject Load Error configId:{0} :{1}", m_config->Id, error.what());
  }
}

void SkillAbility::ActivateAbility() {
  FireEvent("ActivateAbility");
  if (m_config->EnableChildrenStatuses) AttachChildStatuses(m_config->ChildrenStatuses);
  Enable = true;
}

void SkillAbility::EndAbility() {
  EndChildStatuses();
  Enable = false;
  Destroy(this);
}

SkillExecution* SkillAbility::CreateExecution() {
  SkillExecution* execution = OwnerEntity()->AddChild<SkillExecution>(this, m_executionObject);
  FireEvent("CreateExecution", execution);
  return execution;
}

GameTask<> SkillAbility::StartFollowUp(std::string address, Handle<CombatEntity> target, Vec3 point) {
  auto asset = co_await engine::World::Current().Assets().LoadAsync<combat::ExecutionObject>(address);
  // The skill may have been removed during the wait, and the execution needs it and its owner.
  if (IsDisposed()) co_return;
  if (!asset) {
    KLog::Error("Can not find " + address);
    co_return;
  }
  SkillExecution* execution = OwnerEntity()->AddChild<SkillExecution>(this, std::move(asset));
  execution->InputTarget = target;
  execution->InputPoint = point;
  execution->BeginExecute();
}

void SkillAbility::SetCooldown() {
  SetCooldownTimer();
  // With no cooldown the timer is finished from the start, and UpdateAsFinish ignores a finished
  // timer, so its callback would never clear the state.
  if (m_cooldownTimer.IsFinished()) return CoolDownFinish();
  m_isCoolDown = true;
  if (!HasComponent<UpdateComponent>()) AddComponent<UpdateComponent>();
}

void SkillAbility::SetCooldownTimer() {
  // Milliseconds to seconds, shortened by speed: 3000 at a factor of 1.5 gives 2 seconds. The
  // factor is read here, so a later change of speed does not alter a running cooldown.
  m_cooldownTimer.SetMaxTime(static_cast<float>(m_config->ColdTime) * 0.001f / OwnerEntity()->SpeedFactor());
  m_cooldownTimer.Reset();
}

void SkillAbility::Update() { m_cooldownTimer.UpdateAsFinish(Clock::Main().DeltaTime()); }

void SkillAbility::CoolDownFinish() {
  m_isCoolDown = false;
  if (HasComponent<UpdateComponent>()) RemoveComponent<UpdateComponent>();
}

}  // namespace emberwick::combat
