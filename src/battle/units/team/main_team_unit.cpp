/*
 * Steers the player's team and keeps its heroes, buffs and surroundings in step. The joystick
 * event stores a direction in Move, and OnUpdate walks along it until a centred stick stops the
 * team. Each fixed step pays obstacles in range, then, only while the team stands with auto attack
 * on, tries a tower and a chest. Heroes enter and leave through AddHero and RemoveHero, which
 * change the member list before the fetters count it. Buffs reach the heroes straight from a call
 * or from a slot of the bag.
 */
#include "battle/units/team/main_team_unit.h"

#include <algorithm>
#include "battle/level/chests/scene_chest_box.h"
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/npcs/scene_npc_manager.h"
#include "battle/level/obstacles/scene_obstacle_manager.h"

#include "battle/units/base/scene_helper.h"
#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "battle/units/heroes/scene_hero_tower_manager.h"
#include "battle/units/team/range_circle.h"
#include "config/configure_manager.h"
#include "config/generated/scenes.h"
#include "engine/base/clock.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/resources/resource_mgr.h"

namespace emberwick::battle {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::KLog;

// How far from its rim the team can use a chest or a tower.
constexpr float kReach = 2;

// Compares the squared length, so the stick counts as centred below an offset of 1e-5.
bool IsCentred(Vec2 stick) { return glm::dot(stick, stick) < 1e-10f; }

}  // namespace

void MainTeamUnit::OnAwake() {
  // Made first, because the buff effects and the range circle below are attached to it.
  m_staticPoint = engine::Node::Create("StaticPoint", GetNode());
  GameEventController::Instance().AddEvent(EGameEventEnum::JoyStickMove, {this, &MainTeamUnit::Move});
  TeamUnit::OnAwake();
  m_sceneTipManager.Init(this);
  m_fetterManager.Init(*this);
  m_teamBuffEffect.Init(m_staticPoint.Get());
  LoadRangeCircle();
}

GameTask<> MainTeamUnit::LoadRangeCircle() {
  const auto circle = co_await framework::ResourceMgr::Instance().LoadAsset<engine::Template>("RangeCircle");
  // The team may have been disposed while the asset loaded, so this is checked before any member
  // is used.
  if (!circle || IsDispose()) co_return;
  engine::Node* node = circle->Instantiate(m_staticPoint.Get());
  node->SetLocalPosition({0, 0.3f, 0});
  m_rangeCircle = node->GetComponent<RangeCircle>();
  // SetScanRange skips a circle that has not arrived, so the radius of that moment is caught up
  // here.
  m_rangeCircle->SetRadius(ScanRadius());
  if (!IsBattleMode()) m_rangeCircle->Hide();
}

void MainTeamUnit::SetScanRange(float radius) {
  TeamUnit::SetScanRange(radius);
  if (m_rangeCircle) m_rangeCircle->SetRadius(radius);
}

void MainTeamUnit::AddHero(SceneFighterHeroUnit& hero) {
  m_heroList.emplace_back(&hero);
  hero.SetOwnerParent(this);
  hero.ScanRadius = ScanRadius();
  // The hero is already in the list here, so the formation, the announced count and the fetters
  // all include it.
  OnMembersChanged();
  GameEventController::Instance().OnEvent(EGameEventEnum::SceneFightHeroUnitCountUpdate, HeroUnitCount());
  m_fetterManager.OnAddHero(hero);
  hero.Event().AddEvent(ESceneObjectEvent::Dead, {this, &MainTeamUnit::OnMyHeroDead});
  hero.Event().AddEvent(ESceneObjectEvent::LevelUpdate, {this, &MainTeamUnit::OnHeroLevelUpdate});
}

void MainTeamUnit::RemoveHero(SceneFighterHeroUnit& hero) {
  // A hero who is not a member ends the call here, so removing the same one twice announces
  // nothing the second time.
  if (std::erase(m_heroList, &hero) == 0) return;
  hero.SetOwnerParent(nullptr);
  OnMembersChanged();
  m_fetterManager.OnRemoveHero(hero);
  GameEventController::Instance().OnEvent(EGameEventEnum::SceneFightHeroUnitCountUpdate, HeroUnitCount());
}

void MainTeamUnit::OnMyHeroDead(SceneFighterObject* fighter) {
  if (auto* hero = dynamic_cast<SceneFighterHeroUnit*>(fighter)) RemoveHero(*hero);
}

void MainTeamUnit::OnHeroLevelUpdate(SceneFighterObject* fighter, int32_t) {
  if (const auto* hero = dynamic_cast<SceneFighterHeroUnit*>(fighter)) m_fetterManager.OnHeroLevelUp(*hero);
}

int32_t MainTeamUnit::GetCareerHeroCount(int32_t careerType) const {
  const auto hasCareer = [careerType](const auto& hero) { return hero->CareerType == careerType; };
  return static_cast<int32_t>(std::ranges::count_if(m_heroList, hasCareer));
}

void MainTeamUnit::Move(Vec2 dir) {
  m_targetDir = dir;
  // Only the first call of a walk changes the circle and tells the listeners; later calls just
  // steer.
  if (!m_isMoving) {
    if (m_rangeCircle) m_rangeCircle->SetCircle(RangeCircleType::Idle);
    m_isMoving = true;
    OnMoveAction.Emit(true);
  }
  if (IsCentred(dir)) StopMove();
}

void MainTeamUnit::StopMove() {
  // Runs only when a walk ends, so a repeated stop neither signals again nor clicks an NPC again.
  // Forgetting the tower lets SelectNearTower try one at this stop.
  if (m_isMoving) {
    m_isMoving = false;
    m_selectTower.Reset();
    OnMoveAction.Emit(false);
    ClickNearNpc();
  }
  Idle();
  // OnUpdate walks for as long as this is not zero, so a stop that does not come from the stick
  // must clear it too.
  m_targetDir = Vec2(0);
  if (m_rangeCircle) m_rangeCircle->SetCircle(RangeCircleType::Attack);
}

void MainTeamUnit::StopAttack() {
  // OnFixedStep reads this flag before it turns to towers and chests. Obstacles are still paid.
  m_autoAttack = false;
  for (const auto& hero : m_heroList) {
    hero->AutoFindDisable();
    hero->Idle();
  }
}

void MainTeamUnit::OnUpdate() {
  TeamUnit::OnUpdate();
  m_teamBuffEffect.Update();
  if (!IsCentred(m_targetDir)) Walk();
}

void MainTeamUnit::Walk() {
  constexpr float kTurnRate = 15;
  const float seconds = Clock::Main().DeltaTime();
  m_moveDir = Normalized(Vec3(m_targetDir.x, 0, m_targetDir.y));

  // Turns a share of the remaining angle each frame: at 0.02 seconds the share is 0.02 * 15 = 0.3.
  // Clamping it to 1 keeps a long frame from turning past the heading.
  const Quat facing = GetRotation();
  const Quat heading = LookRotation(m_moveDir);
  // A quaternion and its negative are the same rotation. With a negative dot product the blend
  // would take the long way round, so the sign is flipped.
  const Quat shortWay = glm::dot(facing, heading) < 0 ? -heading : heading;
  GetNode()->SetRotation(glm::normalize(glm::lerp(facing, shortWay, Clamp01(seconds * kTurnRate))));
  // The point is a child of the node that has just turned, so its rotation is put back every time.
  m_staticPoint->SetRotation(kNoRotation);

  Vec3 next = GetPos() + m_moveDir * (GetMoveSpeed() * seconds);
  SceneHelper::NavPathProcess(GetPos(), next);
  GetNode()->SetPosition(next);
}

void MainTeamUnit::OnFixedStep() {
  m_sceneTipManager.FixedUpdate();
  PayObstacles();
  // Obstacles are paid above even while the team walks; towers and chests wait until it stands.
  if (m_isMoving || !m_autoAttack) return;
  SelectNearTower();
  OfferNearChest();
}

void MainTeamUnit::ClickNearNpc() {
  constexpr float kTalkingDistance = 1.5f;
  for (SceneNPC* npc : SceneNpcManager::Instance().GetList()) {
    // The first NPC of the list within the distance is clicked, which need not be the nearest, and
    // the search ends there.
    if (Distance(GetPos(), npc->GetPos()) < kTalkingDistance) return npc->OnClick();
  }
}

void MainTeamUnit::PayObstacles() {
  constexpr float kPaySeconds = 0.15f;
  // One timer serves all obstacles. At 0.04 seconds a step it runs 0.11, 0.07, 0.03, -0.01, so the
  // fourth step pays one item to each unfilled obstacle in range, and the next step starts from
  // 0.15 again.
  if (m_lastTime <= 0) m_lastTime = kPaySeconds;
  m_lastTime -= Clock::Main().DeltaTime();
  // Opening one may set off a trigger that places another.
  const std::vector<SceneObstacle*> obstacles = SceneObstacleManager::Instance().GetList();
  for (SceneObstacle* obstacle : obstacles) {
    if (obstacle->IsDead() || Distance(GetPos(), obstacle->GetPos()) >= obstacle->GetRadius()) continue;
    // A fully paid obstacle opens at once, without waiting for the timer.
    if (obstacle->IsMaxCostItem()) {
      obstacle->Open();
    } else if (m_lastTime <= 0) {
      obstacle->PutCostItem();
    }
  }
}

void MainTeamUnit::SelectNearTower() {
  // A tower found earlier in this stop ends the search; while none is found, each step looks
  // again.
  if (m_selectTower) return;
  m_selectTower = SceneHeroTowerManager::Instance().GetUnit(*this, kReach);
  if (m_selectTower) m_selectTower->Select();
}

void MainTeamUnit::OfferNearChest() {
  const std::vector<SceneChestBox*> chests = SceneChestManager::Instance().GetChest(this, kReach);
  if (chests.empty()) {
    // Standing with no chest in reach clears the id, so the same chest can be offered on a later
    // visit.
    m_chestBoxId = 0;
    return;
  }
  SceneChestBox& chest = *chests.front();
  // Without the id check, the chest would be opened again on each step that the team stands beside
  // it.
  if (chest.IsDead() || chest.Info()->UniqueId == m_chestBoxId) return;
  m_chestBoxId = chest.Info()->UniqueId;
  chest.OpenChestBox();
}

void MainTeamUnit::AddTeamHeroBuff(int32_t buffId) {
  for (const auto& hero : m_heroList) hero->AddBuff(buffId);
  // The heroes have the buff by now; a refusal here only leaves out the team's effect and the
  // event.
  if (!m_teamBuffAgent.AddBuff(buffId)) return;
  // A copy, so the event's pointer does not lead into the agent's own storage.
  const TeamBuffData buff = *m_teamBuffAgent.GetBuff(buffId);
  m_teamBuffEffect.AddBuffEffect(buff.EffectAsset);
  GameEventController::Instance().OnEvent(EGameEventEnum::MainTeamBuffUpdate, &buff);
}

void MainTeamUnit::RemoveTeamHeroBuff(int32_t buffId) {
  for (const auto& hero : m_heroList) hero->RemoveBuff(buffId);
  const TeamBuffData* buff = m_teamBuffAgent.GetBuff(buffId);
  if (!buff) return;
  // The effect is taken down while the entry still exists, because its asset is read through the
  // entry.
  m_teamBuffEffect.RemoveEffect(buff->EffectAsset);
  m_teamBuffAgent.RemoveBuff(buffId);
  // A null buff tells listeners that one was removed.
  GameEventController::Instance().OnEvent(EGameEventEnum::MainTeamBuffUpdate,
                                          static_cast<const TeamBuffData*>(nullptr));
}

bool MainTeamUnit::AddBuffToPackage(int32_t buffId) {
  const int32_t slot = m_buffPackage.AddBuff(buffId);
  if (slot < 0) return false;
  KLog::Debug("SceneBuffAddPackage:{0}SlotIndex:{1}", buffId, slot);
  GameEventController::Instance().OnEvent(EGameEventEnum::SceneBuffAddPackage, slot, buffId);
  return true;
}

bool MainTeamUnit::UseBuff(int32_t slotIndex, int32_t buffId) {
  enum EffectRange { kHeroes = 1, kUnsupported, kHeroesAndTeam };
  if (!m_buffPackage.UseBuff(slotIndex, buffId)) return false;
  // The slot is emptied before the range is looked at, so a buff of range 2 is used up with only a
  // log line.
  m_buffPackage.RemoveBuff(slotIndex);

  const int32_t range = config::ConfigureManager::CfgTable().TbBuff().Get(buffId).EffectRange;
  if (range == kHeroes || range == kHeroesAndTeam) AddTeamHeroBuff(buffId);
  // The team unit receives the buff itself here, on top of its heroes: range 1 stops at the
  // heroes, range 3 does both.
  if (range == kHeroesAndTeam) AddBuff(buffId);
  if (range == kUnsupported) KLog::Debug("Use Buff Not Support Effect Range Type == 2, BuffId:{0}", buffId);
  return true;
}

void MainTeamUnit::OnDead() {
  TeamUnit::OnDead();
  if (m_rangeCircle) m_rangeCircle->Hide();
}

void MainTeamUnit::OnDispose() {
  // The controller is a shared instance that holds callbacks bound to this team, so they go before
  // the parts they use.
  GameEventController::Instance().RemoveEventsOf(this);
  m_teamBuffAgent.Dispose();
  m_sceneTipManager.Dispose();
  m_fetterManager.Dispose();
  OnMoveAction.Clear();
  m_teamBuffEffect.Dispose();
  m_packageManager.Dispose();
  TeamUnit::OnDispose();
}

}  // namespace emberwick::battle
