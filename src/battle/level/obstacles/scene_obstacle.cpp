/*
 * Runs one obstacle from its definition row to its death. SetItem stores the row, the model and
 * then the price head load, PutCostItem counts the payments, and Open either starts a countdown or
 * reports at once. Both ways lead to ReportOpen, which hands the obstacle to SceneFightManager,
 * while OnDead frees the way and swaps the model. SetItem must come before OnStart, since the
 * later steps read m_def without a check. The head comes late or not at all, so the payment and
 * countdown code tests its handle first.
 */
#include "battle/level/obstacles/scene_obstacle.h"

#include "battle/hud/heads/chest_heads.h"
#include "battle/level/scene_fight_manager.h"
#include "battle/units/model/model_component.h"
#include "config/configure_manager.h"
#include "config/generated/items.h"
#include "engine/navigation/nav_shapes.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/effects/particle_system_manager.h"

namespace emberwick::battle {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::TimeTaskManager;

constexpr float kCountdownStep = 0.1f;
constexpr float kTipSeconds = 5;
constexpr float kDeadEffectSeconds = 1;

const config::CfgItemBase* NeededItem(const config::CfgObstacle& def) {
  return config::ConfigureManager::CfgTable().TbItemBase().GetOrDefault(def.NeedItem.Id);
}

}  // namespace

// The info and the blocker must exist before SetItem and SetBlocker, which write to them
// unchecked.
void SceneObstacle::OnAwake() {
  CreateInfo<PlayerInfo>();
  m_blocker = GetNode()->AddComponent<engine::NavObstacle>();
  SceneFighterObject::OnAwake();
}

void SceneObstacle::SetItem(int64_t id, const config::CfgObstacle& def) {
  m_def = &def;
  Info()->UniqueId = id;
  Info()->ConfigId = def.Id;
  Info()->AssetName = def.ModelName;
  SetRadius(def.CollisionRadius);
}

void SceneObstacle::SetBlocker(bool carving, const Vec3& size, const Vec3& center) {
  m_blocker->SetCarving(carving);
  m_blocker->SetCarveOnlyStationary(carving);
  m_blocker->SetSize(size);
  m_blocker->SetCenter(center);
}

void SceneObstacle::OnStart() {
  SceneFighterObject::OnStart();
  Model().LoadModel(Info()->AssetName);
}

void SceneObstacle::OnPlayerModelLoaded() {
  SceneFighterObject::OnPlayerModelLoaded();
  Model().SetActive(true);
  if (!m_def->HeadRes.empty()) LoadHead(m_def->HeadRes, *this, m_head, {this, &SceneObstacle::OnHeadLoaded});
}

void SceneObstacle::OnHeadLoaded() {
  // The obstacle may have died while the head was loading, so a late head stays hidden.
  m_head->SetActive(!IsDead());
  m_head->SetConditionTextActive(true);
  if (const config::CfgItemBase* item = NeededItem(*m_def)) m_head->SetResourceIcon(item->Icon);
  UpdateNeedReward();
}

void SceneObstacle::UpdateNeedReward() {
  if (IsDead() || !m_head) return;
  // With a price of 10, nine paid items show "9/10" in the short colour, and the tenth turns it to
  // the met colour.
  m_head->SetCoinColor(IsMaxCostItem() ? kPriceMetColor : kPriceShortColor);
  m_head->SetCoinValue(Format("{0}/{1}", m_inputCount, m_def->NeedItem.Num));
}

void SceneObstacle::PutCostItem() {
  SceneFightManager& fight = SceneFightManager::Instance();
  // The price is tested before each payment, so the count never passes it and no item is taken in
  // vain.
  if (m_isOpen || IsDead() || IsMaxCostItem() || fight.GetItemNumber(m_def->NeedItem.Id) <= 0) return;
  ++m_inputCount;
  fight.RemoveItem(m_def->NeedItem.Id, 1);
  UpdateNeedReward();
  if (const config::CfgItemBase* item = NeededItem(*m_def)) {
    GameEventController::Instance().OnEvent(EGameEventEnum::SceneCostResource, *item, GetPos());
  }
}

void SceneObstacle::Open() {
  if (m_isOpen || IsDead()) return;
  // Set before anything is started or reported, so that a call made from within those steps
  // returns at once.
  m_isOpen = true;
  TimeTaskManager& tasks = TimeTaskManager::Instance();
  if (m_def->OpenColdTime > 0) {
    if (m_head) m_head->SetActiveColdTimeRoot(true);
    // Nothing has elapsed yet, so the head begins with the full time and a progress of 0.
    ShowCountdown();
    m_cdTask = tasks.AddTask({this, &SceneObstacle::OnCDTime}, m_def->OpenColdTime, kCountdownStep,
                             {this, &SceneObstacle::OnCDTimeFinished});
  } else {
    ReportOpen();
  }
  OnOpening();
  m_hideTip = tasks.AddTask({this, &SceneObstacle::OnHideTip}, kTipSeconds);
}

void SceneObstacle::ShowCountdown() {
  if (!m_head) return;
  m_head->SetColdTime(m_def->OpenColdTime - m_cdTime);
  // Reached only when OpenColdTime is above 0, so the divisor is never zero. With 2 seconds in all
  // and 0.5 gone, the head shows 1.5 and a progress of 0.25.
  m_head->SetColdTimeProgress(m_cdTime / m_def->OpenColdTime);
}

void SceneObstacle::OnCDTime() {
  ShowCountdown();
  m_cdTime += kCountdownStep;
}

void SceneObstacle::OnCDTimeFinished() {
  // Summed steps of 0.1f drift by rounding, so the exact total is set to end on 0 seconds left and
  // a progress of 1.
  m_cdTime = m_def->OpenColdTime;
  ShowCountdown();
  ReportOpen();
}

// A longer countdown stays on show to its end.
void SceneObstacle::OnHideTip() {
  if (!m_head) return;
  m_head->DisableTips();
  if (!m_cdTask) m_head->SetActiveColdTimeRoot(false);
}

void SceneObstacle::ReportOpen() {
  const config::CfgItemBase* item = NeededItem(*m_def);
  SceneFightManager::Instance().OnOpenObstacle(item ? item->ItemType : 0, this);
}

void SceneObstacle::PlayOpening(float seconds) {
  framework::AudioManager::Instance().PlaySFX(m_def->DeadSfx);
  if (m_def->DeadEffect.empty()) return;
  // A bridge whose row has no countdown passes 0 and comes this way.
  if (seconds <= 0) return PlayEffectAt(m_def->DeadEffect, GetPos(), GetRotation());
  framework::ParticleSystemBase* effect = framework::ParticleSystemManager::Instance().Play(m_def->DeadEffect);
  if (!effect) return;
  effect->GetNode()->SetPosition(GetPos());
  effect->GetNode()->SetRotation(GetRotation());
  effect->AutoRemoveByTime(seconds);
}

void SceneObstacle::OnDead() {
  // A dead obstacle stays in its manager's list, so the navigation mesh must be given back here
  // and not on disposal.
  m_blocker->SetCarving(false);
  PlayOpening(kDeadEffectSeconds);
  // Without a dead model this only removes the live one.
  Model().LoadModel(m_def->DeadModelName);
  if (m_head) m_head->SetActive(false);
  SceneFighterObject::OnDead();
}

void SceneObstacle::OnDispose() {
  DestroyHead(m_head);
  // Both tasks call back into this unit, so they are withdrawn before the base class disposes of
  // it.
  TimeTaskManager::Instance().RemoveTask(m_cdTask);
  TimeTaskManager::Instance().RemoveTask(m_hideTip);
  SceneFighterObject::OnDispose();
}

}  // namespace emberwick::battle
