#include "drive/autopilot.h"

#include <algorithm>

#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/chests/scene_hero_chest_box.h"
#include "battle/level/drops/scene_drop_item.h"
#include "battle/level/npcs/scene_gather_npc.h"
#include "battle/level/npcs/scene_npc_manager.h"
#include "battle/level/obstacles/scene_obstacle_manager.h"
#include "battle/level/scene_fight_manager.h"
#include "battle/level/traps/scene_trap_manager.h"
#include "battle/level/triggers/scene_trigger_manager.h"
#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "battle/units/heroes/scene_hero_tower_manager.h"
#include "battle/units/monsters/scene_monster_manager.h"
#include "battle/units/states/fsm_component.h"
#include "battle/units/team/team_unit_manager.h"
#include "config/configure_manager.h"
#include "drive/widgets.h"
#include "engine/navigation/navigation.h"
#include "engine/render/display/screen.h"
#include "engine/scene/world.h"
#include "framework/presentation/effects/particle_system_base.h"
#include "framework/presentation/navigation/scene_map.h"

namespace emberwick::drive {
namespace {

using namespace battle;

constexpr int kFramesPerTurn = 6;
constexpr float kAnywhere = 100;
constexpr float kStandingReach = 1.2f;
constexpr float kMeleeRange = 2.5f;
constexpr float kFightingRange = 5;

SceneFightManager& Fight() { return SceneFightManager::Instance(); }

float DistanceTo(Vec3 place) { return glm::length(Flat(place - MainTeam()->GetPos())); }

// The nearest living one within `range` that `isWanted`, or null.
template <class Units, class Test>
SceneObjectBase* Nearest(const Units& units, float range, Test isWanted) {
  SceneObjectBase* nearest = nullptr;
  for (const auto& unit : units) {
    if (unit->IsDead() || DistanceTo(unit->GetPos()) >= range || !isWanted(*unit)) continue;
    nearest = &*unit;
    range = DistanceTo(unit->GetPos());
  }
  return nearest;
}

bool IsInReach(const SceneObjectBase& unit) {
  const std::vector<Vec3> path = framework::SceneMap::FindMapPath(MainTeam()->GetPos(), unit.GetPos());
  return !path.empty() && Distance(path.back(), unit.GetPos()) < 1;
}

SceneObjectBase* NearestMonster(float range) {
  return Nearest(SceneMonsterManager::Instance().GetMonsterList(), range, IsInReach);
}

// The monster that has come closest to a beacon or a gate, if any is near one.
SceneObjectBase* Intruder() {
  float alarmRange = 7;
  SceneObjectBase* intruder = nullptr;
  for (const SceneNPC* npc : SceneNpcManager::Instance().GetList()) {
    const bool isGuarded = npc->NPCType() == config::ENPCType::None || npc->NPCType() == config::ENPCType::EscapCheck;
    if (!isGuarded || npc->IsDead()) continue;
    for (SceneMonster* monster : SceneMonsterManager::Instance().GetMonsterList()) {
      if (monster->IsDead() || Distance(monster->GetPos(), npc->GetPos()) >= alarmRange) continue;
      intruder = monster;
      alarmRange = Distance(monster->GetPos(), npc->GetPos());
    }
  }
  return intruder;
}

// The monster nearest a gate through which monsters escape, if one is about to, and the team is not there to stop it.
SceneObjectBase* Escaper() {
  constexpr float kAlarmRange = 6;
  SceneObjectBase* escaper = nullptr;
  float nearest = kAlarmRange;
  for (const SceneNPC* gate : SceneNpcManager::Instance().GetList()) {
    if (gate->NPCType() != config::ENPCType::EscapCheck || gate->IsDead()) continue;
    for (SceneMonster* monster : SceneMonsterManager::Instance().GetMonsterList()) {
      const float distance = Distance(monster->GetPos(), gate->GetPos());
      if (monster->IsDead() || distance >= nearest || DistanceTo(monster->GetPos()) < kMeleeRange) continue;
      escaper = monster;
      nearest = distance;
    }
  }
  return escaper;
}

// New heroes come first; with two of them, a tower, then its first upgrade, and only then the heroes' levels.
bool IsWorthBuying(const SceneChestBox& chest) {
  const auto* shop = dynamic_cast<const SceneHeroChestBox*>(&chest);
  if (!shop || Fight().GetCoin() < std::max(shop->Price(), SceneChestBox::HeroChestPrice())) return false;
  const int32_t heroes = MainTeam()->HeroUnitCount();
  const FightHeroManager& cards = Fight().FightHeroManager();
  const auto& towers = SceneHeroTowerManager::Instance().UnitList();
  const bool canBuild = heroes > 1 && cards.CanBuildTower();
  const bool isSavingToUpgrade =
      !towers.empty() && std::ranges::all_of(towers, [](auto& tower) { return tower->GetLevel() == 1; });
  const bool isSaving = isSavingToUpgrade || (towers.empty() && canBuild);
  if (chest.ChestType() == EChestType::HeroChest) return heroes < cards.GetBattleHeroCount() || !isSaving;
  return chest.ChestType() == EChestType::HeroChestTower && canBuild && !isSavingToUpgrade;
}

bool IsWorthUpgrading(const SceneFighterHeroTower& tower) {
  return Fight().GetCoin() >= Fight().GetHeroTowerUpgradeCoin(tower.GetLevel() + 1);
}

bool IsWorthFetching(const SceneDropItem& drop) {
  return static_cast<EDropType>(drop.DropItemData().Type) != EDropType::Buff || !MainTeam()->IsBuffPackageFull();
}

bool CanPay(const SceneObstacle& obstacle) {
  return obstacle.IsMaxCostItem() || Fight().GetItemNumber(obstacle.Config().NeedItem.Id) > 0;
}

// A chest or tower is offered once in a stay, and a drop waits for heroes who rejoin the team only when it moves.
bool NeedsSecondApproach(const SceneObjectBase& object) {
  return !object.IsDead() &&
         (dynamic_cast<const SceneHeroChestBox*>(&object) || dynamic_cast<const SceneDropItem*>(&object) ||
          dynamic_cast<const SceneFighterHeroTower*>(&object));
}

bool IsWaitingInReach(const SceneTrigger& trigger) {
  return trigger.IsActiveAndEnabled() && !trigger.IsBeginCheck() && IsInReach(trigger);
}

// Whether working the spot leaves that item on the ground, as its sign shows the player.
bool Yields(const SceneNPC& npc, int32_t itemId) {
  // A spot that has just come up has yet to read its row, so it is looked up here.
  const auto& tables = config::ConfigureManager::CfgTable();
  const auto* spot =
      npc.NPCType() == config::ENPCType::Gather ? tables.TbGather().GetOrDefault(npc.NpcCfg().Id) : nullptr;
  if (!spot) return false;
  return std::ranges::any_of(spot->DropItem, [itemId, &tables](int32_t group) {
    const auto* row = tables.TbDropGroup().GetOrDefault(group);
    return row &&
           std::ranges::any_of(row->DropItemMust, [itemId](const auto& entry) { return entry.ItemId == itemId; });
  });
}

// Whether a goal of that kind counts what has that id or type.
bool IsGoal(SceneLevelSectionDefine kind, SceneLevelSectionDefine byId, int32_t target, int32_t id, int32_t type) {
  return (kind == byId ? id : type) == target;
}

// Ground marked for a blow that is about to fall, as the player sees it.
struct Mark {
  const engine::Node* node;
  bool isLane;
};

std::vector<Mark> MarksNear(Vec3 place) {
  constexpr float kNear = 12;
  std::vector<Mark> marks;
  for (const auto* effect : engine::World::Current().FindAll<framework::ParticleSystemBase>()) {
    const engine::Node* node = effect->GetNode();
    const bool isLane = node->Name() == "fx_warning_lane";
    if (!effect->IsLoaded() || (!isLane && node->Name() != "fx_warning_area")) continue;
    if (Distance(Flat(node->Position()), Flat(place)) < kNear) marks.push_back({node, isLane});
  }
  return marks;
}

// Whether `place` lies on the mark, or within `margin` of it.
bool IsMarked(const Mark& mark, Vec3 place, float margin) {
  // At a scale of 1, an area has a radius of 5, and a lane is 2 wide and runs 7 ahead.
  constexpr float kAreaRadius = 5;
  constexpr float kLaneLength = 7;
  const Vec3 scale = mark.node->WorldScale();
  const Vec3 local = glm::inverse(mark.node->Rotation()) * Flat(place - mark.node->Position());
  if (!mark.isLane) return glm::length(Flat(local)) < kAreaRadius * scale.x + margin;
  return std::abs(local.x) < scale.x + margin && local.z > -margin && local.z < kLaneLength * scale.z + margin;
}

bool IsMarked(const std::vector<Mark>& marks, Vec3 place, float margin) {
  return std::ranges::any_of(marks, [&](const Mark& mark) { return IsMarked(mark, place, margin); });
}

bool IsNearTrap(Vec3 place) {
  constexpr float kTrapBerth = 2.5f;
  return std::ranges::any_of(SceneTrapManager::Instance().GetList(),
                             [&](const SceneTrap* trap) { return Distance(trap->GetPos(), place) < kTrapBerth; });
}

// The nearest place on walkable ground where the team stands clear of every mark, with room for the heroes who
// follow it.
std::optional<Vec3> Refuge(const std::vector<Mark>& marks) {
  constexpr float kRoom = 1.4f;
  constexpr float kFarthest = 9;
  constexpr int kWays = 16;
  const Vec3 from = MainTeam()->GetPos();
  for (float reach = 1; reach <= kFarthest; ++reach) {
    for (int way = 0; way < kWays; ++way) {
      const float angle = glm::two_pi<float>() * static_cast<float>(way) / kWays;
      const Vec3 place = from + Vec3(std::sin(angle), 0, std::cos(angle)) * reach;
      if (!IsMarked(marks, place, kRoom) && !IsNearTrap(place) && engine::Navigation::Mesh().Contains(place)) {
        return place;
      }
    }
  }
  return std::nullopt;
}

// Bends a way so that the team passes chests and towers by, and so neither opens nor pays for any.
Vec3 Skirting(Vec3 way) {
  constexpr float kBerth = 3;
  constexpr float kLookAhead = 0.6f;
  std::vector<Vec3> avoided;
  for (const SceneChestBox* chest : SceneChestManager::Instance().GetChest()) {
    if (!chest->IsDead()) avoided.push_back(chest->GetPos());
  }
  for (const auto& tower : SceneHeroTowerManager::Instance().UnitList()) avoided.push_back(tower->GetPos());
  const Vec3 ahead = MainTeam()->GetPos() + way * kLookAhead;
  for (const Vec3 place : avoided) {
    const Vec3 away = Flat(ahead - place);
    if (glm::length(away) < kBerth) way += Normalized(away) * (kBerth - glm::length(away));
  }
  return Normalized(way);
}

// A new hero rather than a level, where there is one.
engine::Node* BestCard() {
  for (const char* path : {"UIHeroSelectPanel/HeroCardRoot/New", "UIHeroSelectPanel/RoleImg"}) {
    if (engine::Node* part = FindWidget(path)) return part;
  }
  return nullptr;
}

// A held buff is used when a hero is down to half.
engine::Node* BuffToUse() {
  const auto& held = MainTeam()->BuffPackage().BuffPackageList();
  const auto slot = std::ranges::find_if(held, [](int32_t buffId) { return buffId != 0; });
  const bool isHurt = std::ranges::any_of(MainTeam()->HeroList(),
                                          [](const auto& hero) { return hero->GetHp() * 2 < hero->GetHPMax(); });
  const engine::Node* slots = FindWidget("UIFightMainPanel/BuffGroup");
  return isHurt && slots && slot != held.end() ? slots->Child(static_cast<int>(slot - held.begin())) : nullptr;
}

}  // namespace

bool Autopilot::PlayUntil(const std::function<bool()>& isDone, double seconds) {
  for (double passed = 0; passed < seconds && !isDone(); passed += kFramesPerTurn * GameRun::kFrameSeconds) {
    if (MainTeam() && !AnswerScreens() && Fight().IsFighting() && FindWidget("UIJoyStickPanel")) Act();
    if (!isDone()) m_run.Step(kFramesPerTurn);
  }
  Halt();
  return isDone();
}

void Autopilot::PlayFor(double seconds) {
  PlayUntil([] { return false; }, seconds);
  constexpr int kMostTaps = 20;
  for (int taps = 0; taps < kMostTaps && ChooseCard(); ++taps) {
  }
}

bool Autopilot::WalkTo(Vec3 place, double seconds) {
  constexpr float kNearEnough = 0.5f;
  for (double passed = 0; passed < seconds && DistanceTo(place) > kNearEnough; passed += 2 * GameRun::kFrameSeconds) {
    // A card choice would hold the team up, but one that the tutorial asks for is the script's.
    if (!FindWidget("UIGuidePanel") && ChooseCard()) continue;
    Steer(place);
    m_run.Step();
  }
  Halt();
  return DistanceTo(place) <= kNearEnough;
}

bool Autopilot::ChooseCard() {
  engine::Node* card = BestCard();
  if (!card) return false;
  Halt();
  m_finger.TapAt(ScreenCenterOf(*card));
  m_run.Step(kFramesPerTurn);
  return true;
}

bool Autopilot::AnswerScreens() {
  // While the tutorial points at something, nothing else takes a tap.
  engine::Node* widget = FindWidget("UIGuidePanel/MainBorder");
  const bool isGuided = widget != nullptr;
  if (!widget) widget = BestCard();
  if (!widget) widget = Fight().IsFighting() ? BuffToUse() : FindWidget("UIFightTipPanel/Dimed");
  if (!widget) return false;
  Halt();
  if (!isGuided && IsTakingIn(*widget)) return true;
  m_finger.TapAt(ScreenCenterOf(*widget));
  return true;
}

bool Autopilot::Dodge() {
  constexpr float kHeroRadius = 0.5f;
  constexpr float kThere = 0.5f;
  // It steps aside from a boss's blows, and takes those of the rest rather than stop fighting for each.
  const auto isBossWindingUp = [](const SceneMonster* monster) {
    return monster->GetMonsterType() == monster_type::kBoss && monster->Fsm().IsIn(CharacterStateType::PRE_SKILL_STATE);
  };
  if (std::ranges::none_of(SceneMonsterManager::Instance().GetMonsterList(), isBossWindingUp)) {
    m_refuge.reset();
    m_warnedTurns = 0;
    return false;
  }
  constexpr int kNewcomerWarnedTurns = 4;
  if (m_manner == Manner::Newcomer && ++m_warnedTurns <= kNewcomerWarnedTurns) return false;
  const std::vector<Mark> marks = MarksNear(MainTeam()->GetPos());
  const bool isAnyHeroMarked = std::ranges::any_of(
      MainTeam()->HeroList(), [&](const auto& hero) { return IsMarked(marks, hero->GetPos(), kHeroRadius); });
  if (isAnyHeroMarked && (!m_refuge || IsMarked(marks, *m_refuge, kHeroRadius))) m_refuge = Refuge(marks);
  if (!m_refuge) return false;
  // Heroes who were busy with a blow of their own catch up there. Heroes who stand fight, and would walk back in, so
  // the team paces about the place until the blow has fallen.
  constexpr float kPace = 1;
  const Vec3 away = marks.empty() ? Vec3(0) : Normalized(Flat(*m_refuge - marks.front().node->Position()));
  const auto goal = [&] { return *m_refuge + (m_isPacing ? away * kPace : Vec3(0)); };
  if (DistanceTo(goal()) <= kThere) m_isPacing = !m_isPacing;
  Steer(goal());
  return true;
}

std::optional<Autopilot::Errand> Autopilot::ChooseErrand() const {
  const std::vector<SceneChestBox*> chests = SceneChestManager::Instance().GetChest();
  const auto fetch = [](float range) {
    return Nearest(engine::World::Current().FindAll<SceneDropItem>(), range,
                   [](const SceneDropItem& drop) { return IsWorthFetching(drop) && IsInReach(drop); });
  };
  const auto isLoot = [](const SceneChestBox& chest) {
    return chest.ChestType() == EChestType::MonsterChest && IsInReach(chest);
  };
  const auto isGathered = [this](const SceneNPC& npc) { return IsLeftToGather(npc); };

  const bool buys = m_spending == Spending::Buys;
  const bool isNewcomer = m_manner == Manner::Newcomer;
  // A newcomer buys only what it sees on its way, and with that and the fights that come to it aside, does what the
  // step bar shows; where there is none it plays as anyone would.
  constexpr float kInSight = 12;
  const float buyingRange = isNewcomer ? kInSight : kAnywhere;
  if (isNewcomer) {
    if (NearestMonster(kMeleeRange)) return std::nullopt;
    SceneObjectBase* chest =
        buys ? Nearest(chests, kInSight, [](const auto& chest) { return IsWorthBuying(chest) && IsInReach(chest); })
             : nullptr;
    if (chest) return Errand{chest, kStandingReach};
    if (auto errand = StageErrand()) return errand;
  }
  // A monster that is about to slip through a gate is run down before anything else.
  if (SceneObjectBase* escaper = Escaper()) return Errand{escaper, kMeleeRange};
  // A spot at its feet, which the heroes set about when the team stands, it lets them work before it walks off.
  SceneObjectBase* object = nullptr;
  if (SceneNPC* spot = SceneNpcManager::Instance().GetNearGatherDistance(MainTeam()->GetPos())) {
    if (!spot->IsDead() && isGathered(*spot)) object = spot;
  }
  if (!object && buys) object = Nearest(SceneHeroTowerManager::Instance().UnitList(), 15, IsWorthUpgrading);
  if (!object && buys) {
    object = Nearest(chests, buyingRange, [](const auto& chest) { return IsWorthBuying(chest) && IsInReach(chest); });
  }
  if (!object && NearestMonster(kMeleeRange)) return std::nullopt;
  if (SceneObjectBase* intruder = object ? nullptr : Intruder(); intruder && !NearestMonster(kFightingRange)) {
    return Errand{intruder, kMeleeRange};
  }
  if (!object) object = fetch(8);
  if (!object && NearestMonster(kFightingRange)) {
    // Where the waves never let up, gathering cannot wait for a lull.
    object = Nearest(SceneNpcManager::Instance().GetList(), 12, isGathered);
    if (!object) return std::nullopt;
  }
  if (!object && buys) object = Nearest(chests, 12, isLoot);
  if (!object) object = Nearest(SceneNpcManager::Instance().GetList(), 20, isGathered);
  // What lies farther off is fetched before it is paid for, or left behind.
  if (!object) object = fetch(kAnywhere);
  if (object) return Errand{object, kStandingReach};

  if (SceneObjectBase* obstacle = Nearest(SceneObstacleManager::Instance().GetList(), 20, CanPay)) {
    return Errand{obstacle, obstacle->GetRadius() - 0.2f};
  }
  if (SceneObjectBase* monster = NearestMonster(kAnywhere)) return Errand{monster, kFightingRange - 0.5f};
  // With nothing else to do, it goes on to where something is yet to happen.
  if (!object) object = Nearest(SceneTriggerManager::Instance().GetList(), kAnywhere, IsWaitingInReach);
  return object ? std::optional(Errand{object, 0.5f}) : std::nullopt;
}

bool Autopilot::IsLeftToGather(const SceneNPC& npc) const {
  const auto isLeft = [&npc](const Handle<SceneObjectBase>& spot) { return spot == &npc; };
  return npc.NPCType() == config::ENPCType::Gather && IsInReach(npc) && std::ranges::none_of(m_givenUp, isLeft);
}

std::optional<Autopilot::Errand> Autopilot::StageErrand() const {
  using enum SceneLevelSectionDefine;
  const SceneLevelSection* stage = Fight().LevelSectionMgr().GetCurrentSection();
  if (!stage || stage->Stauts() != ESceneSectionStauts::Active) return std::nullopt;
  const auto& npcs = SceneNpcManager::Instance().GetList();
  const auto drops = engine::World::Current().FindAll<SceneDropItem>();
  const auto fightOrGoOn = []() -> std::optional<Errand> {
    if (SceneObjectBase* monster = NearestMonster(kAnywhere)) return Errand{monster, kFightingRange - 0.5f};
    SceneObjectBase* trigger = Nearest(SceneTriggerManager::Instance().GetList(), kAnywhere, IsWaitingInReach);
    return trigger ? std::optional(Errand{trigger, 0.5f}) : std::nullopt;
  };
  for (const std::vector<int64_t>& goal : stage->SectionCfg().Condition) {
    if (goal.size() < 2) continue;
    const auto kind = static_cast<SceneLevelSectionDefine>(goal[0]);
    const auto target = static_cast<int32_t>(goal[1]);
    SceneObjectBase* object = nullptr;
    if (kind == GATHER_BY_ID || kind == GATHER_BY_TYPE) {
      object = Nearest(npcs, kAnywhere, [&](const SceneNPC& npc) {
        const auto* spot = dynamic_cast<const SceneGatherNPC*>(&npc);
        const int32_t type = spot ? static_cast<int32_t>(spot->GatherType()) : 0;
        return IsLeftToGather(npc) && IsGoal(kind, GATHER_BY_ID, target, npc.NpcCfg().Id, type);
      });
    } else if (kind == OPEN_CHEST_BOX_BY_ID || kind == OPEN_CHEST_BOX_BY_TYPE) {
      object = Nearest(SceneChestManager::Instance().GetChest(), kAnywhere, [&](const SceneChestBox& chest) {
        const int32_t type = static_cast<int32_t>(chest.ChestType());
        return IsInReach(chest) && IsGoal(kind, OPEN_CHEST_BOX_BY_ID, target, chest.Info()->ConfigId, type);
      });
    } else if (kind == DROP_COLLECTION_BY_ID || kind == DROP_COLLECTION_BY_TYPE) {
      object = Nearest(drops, kAnywhere, [](const SceneDropItem& drop) { return IsInReach(drop); });
    } else if (kind == OBSTACLE_BY_ID || kind == OBSTACLE_BY_TYPE) {
      SceneObstacle* obstacle = nullptr;
      for (SceneObstacle* candidate : SceneObstacleManager::Instance().GetList()) {
        const config::CfgObstacle& row = candidate->Config();
        if (!candidate->IsDead() && IsGoal(kind, OBSTACLE_BY_ID, target, row.Id, row.Type)) obstacle = candidate;
      }
      if (!obstacle) continue;
      // Its sign asks for so many of an item: it picks up what lies about, works the spots that give it, and pays once
      // it carries the price, or all that there is to be had.
      const config::CfgNeedItem& price = obstacle->Config().NeedItem;
      const int32_t carried = Fight().GetItemNumber(price.Id);
      const auto isPrice = [&](const SceneDropItem& drop) {
        return drop.DropItemData().ItemId == price.Id && IsInReach(drop);
      };
      if (!obstacle->IsMaxCostItem() && carried < price.Num) {
        object = Nearest(drops, kAnywhere, isPrice);
        if (!object) {
          object = Nearest(npcs, kAnywhere,
                           [&](const SceneNPC& npc) { return IsLeftToGather(npc) && Yields(npc, price.Id); });
        }
      }
      if (!object && CanPay(*obstacle)) return Errand{obstacle, obstacle->GetRadius() - 0.2f};
    } else {
      return fightOrGoOn();
    }
    if (object) return Errand{object, kStandingReach};
  }
  return std::nullopt;
}

void Autopilot::Act() {
  constexpr int kPatienceTurns = 40;
  constexpr int kStandingTurns = 6;
  if (Dodge()) return;
  const bool isStale = m_errandTurns > kPatienceTurns || m_standingTurns > kStandingTurns;
  if (m_errand && m_standingTurns > kStandingTurns && m_errand->object && NeedsSecondApproach(*m_errand->object)) {
    WalkTo(m_errand->object->GetPos() + Vec3(0, 0, -3), 1);
  }
  if (m_errand && m_standingTurns > kStandingTurns) NoteFruitlessStay(*m_errand);
  if (!m_errand || isStale || !m_errand->object || m_errand->object->IsDead()) {
    m_errand = ChooseErrand();
    m_errandTurns = m_standingTurns = 0;
    const bool isNew = m_errand && m_errand->object != m_lastErrand;
    if (isNew && m_manner == Manner::Newcomer) {
      constexpr int kMusingTurns = 10;
      m_musingTurns = kMusingTurns;
      ChooseDetour();
    }
    if (isNew) m_lastErrand = m_errand->object;
  }
  if (m_musingTurns > 0) {
    --m_musingTurns;
    return Halt();
  }
  ++m_errandTurns;
  if (m_errand && DistanceTo(m_errand->object->GetPos()) > m_errand->reach) {
    constexpr float kRoundTheDetour = 1.5f;
    if (m_detour && DistanceTo(*m_detour) > kRoundTheDetour) return Steer(*m_detour);
    m_detour.reset();
    return Steer(m_errand->object->GetPos());
  }
  ++m_standingTurns;
  Halt();
}

bool Autopilot::IsTakingIn(const engine::Node& widget) {
  constexpr int kTakingInTurns = 10;
  if (m_manner != Manner::Newcomer) return false;
  if (&widget != m_beheld) {
    m_beheld = &widget;
    m_beheldTurns = 0;
  }
  return ++m_beheldTurns <= kTakingInTurns;
}

void Autopilot::ChooseDetour() {
  // Half way along, off to one side and the other in turn, by half the way but no more than a few steps.
  constexpr float kShortWay = 4;
  constexpr float kWidestArc = 8;
  m_detour.reset();
  const Vec3 from = MainTeam()->GetPos();
  const Vec3 way = Flat(m_errand->object->GetPos() - from);
  const float length = glm::length(way);
  // A monster is run at: it would be elsewhere by the end of an arc.
  if (length < kShortWay || dynamic_cast<const SceneMonster*>(m_errand->object.Get())) return;
  m_detoursLeft = !m_detoursLeft;
  const Vec3 side = Normalized(Vec3(-way.z, 0, way.x)) * std::min(length / 2, kWidestArc);
  for (const Vec3 offset : {m_detoursLeft ? side : -side, m_detoursLeft ? -side : side}) {
    const Vec3 place = from + way * 0.5f + offset;
    if (engine::Navigation::Mesh().Contains(place) && !IsNearTrap(place)) {
      m_detour = place;
      return;
    }
  }
}

void Autopilot::NoteFruitlessStay(const Errand& errand) {
  // Heroes walk up to a spot at their feet and work it within a few stays, unless something keeps them from it.
  constexpr int kMostStays = 5;
  const auto* spot = dynamic_cast<const SceneNPC*>(errand.object.Get());
  if (!spot || spot->NPCType() != config::ENPCType::Gather) return;
  m_fruitlessStays = errand.object == m_lastStay ? m_fruitlessStays + 1 : 1;
  m_lastStay = errand.object;
  if (m_fruitlessStays >= kMostStays) m_givenUp.push_back(errand.object);
}

void Autopilot::Steer(Vec3 place) {
  constexpr float kStickTravel = 120;
  const Vec3 from = MainTeam()->GetPos();
  const std::vector<Vec3> path = framework::SceneMap::FindMapPath(from, place);
  const auto corner = std::ranges::find_if(path, [](Vec3 point) { return DistanceTo(point) > 0.05f; });
  Vec3 aim = corner == path.end() ? place : *corner;
  if (path.end() - corner > 1) {
    // The team keeps a margin from every edge, so it would catch on a corner that it aimed straight at.
    constexpr float kBerth = 0.7f;
    aim -= Normalized(Normalized(from - aim) + Normalized(corner[1] - aim)) * kBerth;
  }
  Vec3 way = Normalized(Flat(aim - from));
  if (m_spending == Spending::Thrifty) way = Skirting(way);
  if (!m_finger.IsDown()) {
    m_stickCentre = engine::Screen::Size() * Vec2(0.5f, 0.25f);
    m_finger.Press(m_stickCentre);
  }
  m_finger.MoveTo(m_stickCentre + Finger::ToPixels(Vec2(way.x, way.z) * kStickTravel));
}

void Autopilot::Halt() {
  if (m_finger.IsDown()) m_finger.Release();
}

}  // namespace emberwick::drive
