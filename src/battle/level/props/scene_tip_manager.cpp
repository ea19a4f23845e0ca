/*
 * Keeps a list of monster chests up to date from game events, and FixedUpdate picks from it the
 * one that the arrow points at. Init subscribes and asks for the arrow, which arrives later in
 * OnArrowLoaded; until then nothing is chosen. Dispose takes back the subscriptions and destroys
 * the arrow.
 */
#include "battle/level/props/scene_tip_manager.h"

#include "battle/hud/heads/head.h"
#include "battle/hud/heads/tips_head.h"
#include "battle/level/chests/scene_chest_box.h"
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/scene_fight_manager.h"

namespace emberwick::battle {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;

// Distances are compared squared, which spares a square root for each chest.
constexpr float kArrivedDistance = 7;
constexpr float kMinDistance = 10;
constexpr float kMaxDistance = 30;

}  // namespace

void SceneTipManager::Init(SceneFighterObject* owner) {
  m_owner = owner;
  GameEventController& events = GameEventController::Instance();
  events.AddEvent(EGameEventEnum::SceneChestBoxCreate, {this, &SceneTipManager::Track});
  events.AddEvent(EGameEventEnum::SceneChestBoxDead, {this, &SceneTipManager::OnChestDead});
  events.AddEvent(EGameEventEnum::SceneChestBoxOpen, {this, &SceneTipManager::RebuildList});
  events.AddEvent(EGameEventEnum::SceneChestBoxReborn, {this, &SceneTipManager::RebuildList});
  events.AddEvent(EGameEventEnum::FightBattleCoinUpdate, {this, [this](int64_t) { ForgetTargetWhenNoneLeft(); }});
  events.AddEvent(EGameEventEnum::SceneFightHeroUnitCountUpdate,
                  {this, [this](int32_t) { ForgetTargetWhenNoneLeft(); }});
  SceneFightManager::Instance().CompleteCallback.Add({this, &SceneTipManager::OnBattleComplete});
  LoadHeadTemplate("UISceneTipNode", *owner, {this, &SceneTipManager::OnArrowLoaded});
}

void SceneTipManager::Dispose() {
  GameEventController::Instance().RemoveEventsOf(this);
  // The completion callback belongs to SceneFightManager and not to the event controller, so it
  // needs a removal of its own.
  SceneFightManager::Instance().CompleteCallback.Remove({this, &SceneTipManager::OnBattleComplete});
  m_chestBoxList.clear();
  m_target.Reset();
  if (m_asset) m_asset->GetNode()->Destroy();
}

void SceneTipManager::OnArrowLoaded(engine::Node& instance) {
  m_asset = instance.GetComponent<TipsHead>();
  m_asset->SetOwner(m_owner.Get());
  m_asset->SetTarget(Target());
}

void SceneTipManager::Track(SceneChestBox* chest) {
  // The filter for both creation events and rebuilds: other kinds of chest never enter the list.
  if (chest && chest->ChestType() == EChestType::MonsterChest) m_chestBoxList.emplace_back(chest);
}

void SceneTipManager::OnChestDead(SceneChestBox* chest) { std::erase(m_chestBoxList, chest); }

void SceneTipManager::RebuildList(SceneChestBox*) {
  // Without this, each rebuild would list the same chests again.
  m_chestBoxList.clear();
  for (SceneChestBox* chest : SceneChestManager::Instance().GetChest()) Track(chest);
}

void SceneTipManager::ForgetTargetWhenNoneLeft() {
  if (m_chestBoxList.empty()) SetTarget(nullptr);
}

void SceneTipManager::OnBattleComplete(bool) {
  if (m_asset) m_asset->GetNode()->SetActive(false);
}

void SceneTipManager::SetTarget(SceneChestBox* chest) {
  m_target = chest;
  if (m_asset) m_asset->SetTarget(chest);
}

void SceneTipManager::FixedUpdate() {
  if (!m_owner || !m_asset) return;
  const auto distanceSquared = [&](const SceneChestBox& chest) {
    return SqrLength(chest.GetPos() - m_owner->GetPos());
  };
  // A target is dropped only when it is gone, dead or nearer than 7. One at 8 or at 40 is kept,
  // though the search below would pass it over, until another chest qualifies.
  if (!m_target || m_target->IsDead() || distanceSquared(*m_target) < kArrivedDistance * kArrivedDistance) {
    SetTarget(nullptr);
  }

  SceneChestBox* nearest = nullptr;
  // Starting from the square of the greatest distance makes this the upper limit as well. Chests
  // at 5, 12 and 20 give 25, 144 and 400: the first is too near, the second becomes the best and
  // the third does not beat it.
  float best = kMaxDistance * kMaxDistance;
  for (const Handle<SceneChestBox>& chest : m_chestBoxList) {
    if (!chest || chest->IsDead()) continue;
    const float distance = distanceSquared(*chest);
    if (distance <= kMinDistance * kMinDistance || distance >= best) continue;
    best = distance;
    nearest = chest.Get();
  }
  // If the search finds nothing, the present target stays, and the arrow is told only of a real
  // change.
  if (nearest && nearest != Target()) SetTarget(nearest);
}

}  // namespace emberwick::battle
