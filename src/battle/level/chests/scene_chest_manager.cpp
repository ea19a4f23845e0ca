/*
 * Keeps two tables by id, one of chest generators that it owns and one of chests held through
 * handles that can be null. Creating a chest ends in the overload that takes an id, a type and
 * spawn data, which hangs it under a persistent root and ties its opening to the battle manager.
 * Removal goes through DelChest, which takes the chest out of the table and disposes of it. After
 * a tower is created, the remaining tower chests are removed if no further tower may be built.
 */
#include "battle/level/chests/scene_chest_manager.h"

#include "battle/level/chests/scene_chest_monster.h"
#include "battle/level/chests/scene_hero_chest_box.h"
#include "battle/level/scene_fight_manager.h"
#include "battle/units/monsters/scene_monster_data.h"
#include "config/basis_points.h"
#include "config/configure_manager.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "framework/core/log/klog.h"
#include "framework/core/random_helper.h"
#include "framework/presentation/scene/game_unit_creater.h"

namespace emberwick::battle {
namespace {

using config::ConfigureManager;
using framework::GameUnitCreater;
using framework::KLog;

SceneChestBox* CreateUnit(EChestType type) {
  switch (type) {
    case EChestType::MonsterChest: return GameUnitCreater::CreateGameUnit<SceneChestMonster>();
    case EChestType::HeroChest:
    case EChestType::HeroChestTower:
    case EChestType::HeroChestUpgrade: return GameUnitCreater::CreateGameUnit<SceneHeroChestBox>();
    // A type not listed above still gives a plain chest.
    default: return GameUnitCreater::CreateGameUnit<SceneChestBox>();
  }
}

bool IsWithin(const SceneChestBox& chest, const Vec3& point, float range) {
  // The comparison is strict. For a chest of radius 1 and a range of 2, a point 2.9 away is within
  // and one exactly 3 away is not.
  return Distance(chest.GetPos(), point) < chest.GetRadius() + range;
}

}  // namespace

SceneChestManager::SceneChestManager() : m_chestRoot(engine::Node::Create("ChestRoot")) {
  m_chestRoot->MakePersistent();
  // Without the constant, the default radius from the class stays in force.
  if (const auto* row = config::FindConstant(config::constant::kChestCheckRadius)) {
    m_checkRadius = config::FromBasisPoints(row->ValueInt);
  }
  framework::GameEventController::Instance().AddEvent(framework::EGameEventEnum::SceneHeroTowerCreate,
                                                      {this, &SceneChestManager::OnSceneHeroTowerCreate});
}

void SceneChestManager::AddGenerator(int64_t uniqueId, int32_t type, int32_t cfgId, const std::vector<int32_t>& ids,
                                     float generateInternalTime, const Vec3& position, float levelAttributeMultiplier) {
  constexpr int32_t kOneChest = 0;
  constexpr int32_t kRandomChest = 1;
  auto generator = MakeOwned<SceneChestBoxGenerator>();
  if (type == kOneChest || type == kRandomChest) {
    // A single chest is passed as a list of one, so both types go through the same generator: type
    // 0 ignores the ids, and type 1 picks from them.
    generator->Init(type == kOneChest ? std::vector{cfgId} : ids, generateInternalTime, 1, position,
                    levelAttributeMultiplier);
  } else {
    KLog::Warning("Chest point {0} has the unknown type {1}", cfgId, type);
  }
  m_chestBoxGeneratorDic[uniqueId] = std::move(generator);
}

SceneChestBox* SceneChestManager::CreateChestBox(int64_t id, int32_t type, const SceneMonsterData& data) {
  SceneChestBox* chest = CreateUnit(static_cast<EChestType>(type));
  chest->GetNode()->SetParent(m_chestRoot.Get());
  chest->SetPosition(data.Position);
  // The id stored in the chest must match its key in the table, because OnSceneHeroTowerCreate
  // deletes chests by the stored one.
  chest->Info()->UniqueId = id;
  chest->SetData(data);
  chest->OnOpenChestBox = {&SceneFightManager::Instance(), &SceneFightManager::OnOpenChestBox};
  m_chestBoxDic[id] = chest;
  return chest;
}

SceneChestBox* SceneChestManager::CreateChestBox(const config::CfgChest& row, const Vec3& pos, float multiplier) {
  // A base of 150 with a multiplier of 1.5 gives 225; fractions are rounded to a whole number.
  const auto scaled = [multiplier](int64_t base) { return RoundToInt(multiplier * static_cast<float>(base)); };
  SceneMonsterData data;
  data.Id = framework::RandomHelper::RandInt64();
  data.ConfigId = row.Id;
  data.Level = 1;
  data.HP = scaled(row.BaseHp);
  data.Attack = scaled(row.BaseAttack);
  data.Defence = scaled(row.BaseDefense);
  data.Position = pos;
  return CreateChestBox(data.Id, row.Type, data);
}

SceneChestBox* SceneChestManager::CreateChestBox(int32_t cfgId, const Vec3& pos) {
  KLog::Error("需要处理m_levelAttributeMultiplier");
  if (const auto* row = ConfigureManager::CfgTable().TbChest().GetOrDefault(cfgId)) return CreateChestBox(*row, pos, 0);
  KLog::Warning("SceneChestBoxGenerator GenerateMonster failed, m_chestCfg = {0}", cfgId);
  return nullptr;
}

void SceneChestManager::DelChest(int64_t uid) {
  // Fetched before the erase, which drops the handle. The entry is gone by the time Dispose runs,
  // so a lookup made during it no longer finds the chest. An unknown id does nothing.
  SceneChestBox* chest = GetChest(uid);
  m_chestBoxDic.erase(uid);
  if (chest) chest->Dispose();
}

void SceneChestManager::DestroyObject() {
  for (const auto& [id, generator] : m_chestBoxGeneratorDic) generator->Dispose();
  m_chestBoxGeneratorDic.clear();
  // Walks the keys rather than the table itself, since DelChest erases from the table on each
  // pass.
  for (const int64_t id : m_chestBoxDic.Keys()) DelChest(id);
}

std::vector<SceneChestBox*> SceneChestManager::GetChest() const {
  std::vector<SceneChestBox*> chests;
  for (const auto& [id, chest] : m_chestBoxDic) {
    // An entry can outlive its chest, so null handles are left out and callers get usable
    // pointers.
    if (chest) chests.push_back(chest.Get());
  }
  return chests;
}

// Gives null for an unknown id and for a chest that is already gone.
SceneChestBox* SceneChestManager::GetChest(int64_t id) const { return m_chestBoxDic.ValueOr(id).Get(); }

std::vector<SceneChestBox*> SceneChestManager::GetChest(const SceneObjectBase* caster, float attakRange) const {
  std::vector<SceneChestBox*> chests = GetChest();
  // The caster is read without a check and must not be null.
  std::erase_if(chests, [&](const SceneChestBox* chest) { return !IsWithin(*chest, caster->GetPos(), attakRange); });
  return chests;
}

SceneChestBox* SceneChestManager::GetNearChest(EChestType chestType, const Vec3& centerPos, float scanRange) const {
  SceneChestBox* nearest = nullptr;
  for (const auto& [id, chest] : m_chestBoxDic) {
    if (!chest || chest->ChestType() != chestType || !IsWithin(*chest, centerPos, scanRange)) continue;
    // Nearness goes by centres, although the range is measured from the rim. With a range of 2, a
    // chest of radius 1 at 2.5 beats one of radius 3 at 4, even though the larger one's rim is
    // closer. On a tie the earlier entry in the table wins.
    if (!nearest || Distance(chest->GetPos(), centerPos) < Distance(nearest->GetPos(), centerPos)) {
      nearest = chest.Get();
    }
  }
  return nearest;
}

void SceneChestManager::OnSceneHeroTowerCreate() {
  if (SceneFightManager::Instance().FightHeroManager().CanBuildTower()) return;
  // GetChest returns a separate list, so DelChest can erase from the table while this loop runs.
  for (const SceneChestBox* chest : GetChest()) {
    if (chest->ChestType() == EChestType::HeroChestTower) DelChest(chest->Info()->UniqueId);
  }
}

}  // namespace emberwick::battle
