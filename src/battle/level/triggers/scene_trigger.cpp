/*
 * SetItem turns the record into a collider, a list of delayed actions and at most one condition. A
 * hero's entry calls StartCheckCondition, which starts the actions at once or, if there is a
 * condition, lets CheckCondition count until it is met. OnUpdate then runs the delays and sends
 * each due action as a global event, which the trigger manager carries out. m_isBeginCheck gates
 * both the counting and the delays, and m_isTriggerOver ends both for good.
 */
#include "battle/level/triggers/scene_trigger.h"

#include <algorithm>
#include <array>

#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "engine/base/clock.h"
#include "engine/physics/collider.h"
#include "framework/core/log/klog.h"

namespace emberwick::battle {
namespace {

using framework::KLog;

// CheckCondition indexes this by the number of the check type, so the order must follow the enum;
// at() throws for a number past the end.
constexpr std::array kCheckTypeNames{"KillMonsterCountByType", "KillMonsterCountById", "OpenChestCount",
                                     "GatherObjCount",         "TouchTrapCountById",   "TouchTrapCountByType"};

}  // namespace

bool SceneTrigger::IsSupported(const SceneTriggerPointData& data) {
  // Only the first condition is tested because SetItem builds only that one.
  return (data.type == kBox || data.type == kSphere) &&
         (data.TriggerConditions.empty() || SceneTriggerExecuteCondition::CreateCondition(data.TriggerConditions[0]));
}

void SceneTrigger::SetItem(const SceneTriggerPointData& data) {
  m_config = data;
  Info()->UniqueId = Info()->ConfigId = data.id;
  AddVolume();

  int32_t internalId = 0;
  for (const TriggerConfig& action : data.TriggerConfigs) {
    // Counted before the switch is tested, so ids keep their gaps: of three actions with the
    // second off, the list holds 1 and 3.
    ++internalId;
    if (action.IsToggle) m_executerList.emplace_back(internalId, action);
  }
  if (m_executerList.empty()) {
    KLog::Warning("构建SceneTrigger触发器出现问题，数量为0，那还触发什么呢？ Id:{0}", data.id);
  }
  if (!data.TriggerConditions.empty()) {
    m_executeCondition = SceneTriggerExecuteCondition::CreateCondition(data.TriggerConditions.front());
  }
}

void SceneTrigger::AddVolume() {
  if (m_config.type == kSphere) {
    auto* sphere = GetNode()->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(m_config.SphereRadius());
    m_collider = sphere;
  } else {
    // Every type but the sphere becomes a box here; IsSupported lets only those two through.
    auto* box = GetNode()->AddComponent<engine::BoxCollider>();
    box->SetSize(m_config.BoxSize());
    m_collider = box;
  }
  m_collider->SetCenter(m_config.ColliderCenter());
  // Only a hero sets it off.
  m_collider->SetContactLayers(engine::MaskOf(kPlayerLayer));
  m_collider->SetContactKinds(SceneFighterHeroUnit::kBodyKind);
  m_collider->SetOnEnter({this, [this](engine::Collider& other) {
                            if (other.GetNode()->GetComponent<SceneFighterHeroUnit>()) StartCheckCondition();
                          }});
}

void SceneTrigger::StartCheckCondition() {
  KLog::Debug("{0} StartCheckCondition", SceneId());
  m_isBeginCheck = true;
  if (!m_executeCondition) {
    KLog::Debug("{0} TriggerConditions == 0", SceneId());
    StartExecute();
  }
  // Entry matters only once: with the collider off, walking in again can't restart the delays.
  m_collider->SetEnabled(false);
}

void SceneTrigger::StopCheckCondition() {
  m_isBeginCheck = false;
  KLog::Debug("{0} StopCheckCondition", SceneId());
}

void SceneTrigger::CheckCondition(TriggerCheckType checkType, int32_t key) {
  // Every record lets its kind of happening through to the one condition.
  for (const TriggerCondition& record : m_config.TriggerConditions) {
    if (record.CheckType != checkType || !m_isBeginCheck || m_isTriggerOver) continue;
    // A record in this loop implies that the condition exists, since the manager adds only
    // triggers that pass IsSupported.
    m_executeCondition->ProcessUpdate(key);
    if (!m_executeCondition->Check()) continue;
    KLog::Error("CheckCondition:{0} trigger id:{1} StartExecute", kCheckTypeNames.at(static_cast<size_t>(checkType)),
                SceneId());
    StartExecute();
  }
}

void SceneTrigger::StartExecute() {
  if (m_isTriggerOver) return;
  m_collider->SetEnabled(false);
  for (TriggerExecuter& executer : m_executerList) executer.StartExecute();
}

void SceneTrigger::OnUpdate() {
  // Stopping the check also freezes delays that are already running, as their time grows only in
  // Tick.
  if (!m_isBeginCheck || m_isTriggerOver) return;
  for (TriggerExecuter& executer : m_executerList) {
    // Tick is true once for each action, so its event is sent once. A delay of 0 is due at the
    // first tick.
    if (!executer.Tick(Clock::Main().DeltaTime())) continue;
    framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::SceneTriggerExecute, executer);
    // With delays of 1 and 3 seconds, this is false after the first event and true after the
    // second.
    m_isTriggerOver = std::ranges::all_of(m_executerList, &TriggerExecuter::IsExecuteOver);
    if (m_isTriggerOver) KLog::Debug("Trigger Executer Over :{0}", SceneId());
  }
}

}  // namespace emberwick::battle
