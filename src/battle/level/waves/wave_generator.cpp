/*
 * The basic generator either spawns once in Start or, from Update, at intervals after a delay.
 * Each spawn draws a monster and a chest from weighted lists, and death callbacks keep the lists
 * of living ids current so that Stop can delete what is left. The random generator shares the
 * delay, the draw and the monster creation, but draws its kind once and refills the scene as its
 * monsters die.
 */
#include "battle/level/waves/wave_generator.h"

#include "battle/level/chests/scene_chest_box.h"
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/drops/weighted_roll.h"
#include "battle/units/base/scene_helper.h"
#include "battle/units/monsters/scene_monster_manager.h"
#include "battle/units/team/team_unit_manager.h"
#include "config/configure_manager.h"
#include "engine/base/clock.h"
#include "framework/core/log/klog.h"

namespace emberwick::battle {
namespace {

using config::ConfigureManager;
using framework::KLog;

double Now() { return Clock::Main().GameTime(); }

// Lists the unit for as long as it lives.
void Remember(const Object* owner, std::vector<int64_t>& living, SceneFighterObject& unit) {
  const int64_t id = unit.Info()->UniqueId;
  // The callback below holds a reference to this list, so the list must outlast it; both callers
  // pass a member of the owner.
  living.push_back(id);
  unit.Event().AddEvent(ESceneObjectEvent::Dead,
                        {owner, [&living, id](SceneFighterObject*) { std::erase(living, id); }});
}

}  // namespace

void WaveGenerator::Start() {
  m_isStart = true;
  m_startTime = Now();
  OnStart();
}

void WaveGenerator::OnStart() {
  if (m_config.OnceSpawn != 1) return;
  // This happens within Start, so StartDelayTime doesn't apply to it.
  SpawnMonster();
  SpawnChest();
}

bool WaveGenerator::IsPastDelay() const { return m_isStart && Now() - m_startTime > m_config.StartDelayTime; }

void WaveGenerator::Update() {
  if (m_config.OnceSpawn == 1 || !IsPastDelay()) return;
  // No last time means that the first spawn needs only the delay. With a delay of 2 and an
  // interval of 5, it comes just after 2 seconds and the next at least 5 seconds later.
  if (m_lastSpawnTime && Now() - *m_lastSpawnTime < m_config.IntervalTime) return;
  m_lastSpawnTime = Now();
  // A total of 0 or less means no limit. Only monsters count towards it, but reaching it ends the
  // chests too.
  if (m_config.TotalUnitNum > 0 && m_spawnCount >= m_config.TotalUnitNum) {
    m_isStart = false;
    return;
  }
  SpawnMonster();
  SpawnChest();
}

void WaveGenerator::Stop() {
  m_isStart = false;
  if (m_config.IsDestroySceneUnit != 1) return;
  // The list is emptied before the deletions, so a Dead callback that erases an id can't disturb
  // the list being walked.
  for (const int64_t id : std::exchange(m_monsters, {})) SceneMonsterManager::Instance().Del(id);
  for (const int64_t id : std::exchange(m_chests, {})) SceneChestManager::Instance().DelChest(id);
}

int32_t WaveGenerator::DrawMonster() const {
  const auto* entry = PickWeighted(m_config.MonsterWeight, m_config.TotalWeight);
  return entry ? entry->MonsterID : 0;
}

SceneMonster* WaveGenerator::CreateMonster(int32_t monsterId, const Vec3& position) const {
  SceneMonster* monster = nullptr;
  if (const auto* row = ConfigureManager::CfgTable().TbMonsterBase().GetOrDefault(monsterId)) {
    SceneMonsterData data = SceneMonsterData::FromRow(*row, m_coefficient, position);
    // A behaviour tree named by the wave replaces the one from the monster's row.
    if (!m_config.BehaviorTree.empty()) data.BehaviorTree = m_config.BehaviorTree;
    monster = SceneMonsterManager::Instance().CreateMonster(data);
  }
  if (!monster) KLog::Warning("SceneMonsterGenerator GenerateMonster failed, monsterID = {0}", monsterId);
  return monster;
}

void WaveGenerator::SpawnMonster() {
  const int32_t monsterId = DrawMonster();
  if (monsterId <= 0) return;
  // Counted before creation, so a failed creation uses up one of the total, while a draw of
  // nothing doesn't.
  ++m_spawnCount;
  SceneMonster* monster = CreateMonster(monsterId, SpawnPos());
  if (!monster) return;
  Remember(this, m_monsters, *monster);
  // The config's Y is the world's z, and the height is 0.
  monster->NaviPos({m_config.TPosX, 0, m_config.TPosY});
  monster->SetCanAttack(m_config.IsCanAttack == 1);
}

void WaveGenerator::SpawnChest() {
  const auto* entry = PickWeighted(m_config.ChestWeight, m_config.TotalWeight);
  if (!entry || entry->ChestID <= 0) return;
  const auto* row = ConfigureManager::CfgTable().TbChest().GetOrDefault(entry->ChestID);
  if (!row) return KLog::Warning("SceneChestBoxGenerator GenerateChest failed, m_chestCfg = {0}", entry->ChestID);
  SceneChestBox* chest = SceneChestManager::Instance().CreateChestBox(*row, SpawnPos(), 1);
  Remember(this, m_chests, *chest);
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::SceneChestBoxCreate, chest);
}

void RandomWaveGenerator::OnStart() {
  WaveGenerator::OnStart();
  // Drawn once for each start; Update spawns this kind alone.
  m_monsterId = DrawMonster();
}

void RandomWaveGenerator::Update() {
  // Here the total limits the monsters alive at one time: at 5 of 5 nothing happens, and after one
  // death the next frame brings a replacement. A total of 0 spawns nothing.
  if (!IsPastDelay() || m_spawnCount >= m_config.TotalUnitNum || !MainTeam()) return;
  // A failed creation keeps its place in the count, so a bad id is tried a limited number of
  // times, not on every frame.
  ++m_spawnCount;
  if (m_monsterId <= 0) return;
  if (SceneMonster* monster = CreateMonster(m_monsterId, FindSpawnPoint(MainTeam()->GetPos()))) {
    monster->Event().AddEvent(ESceneObjectEvent::Dead, {this, [this](SceneFighterObject*) { --m_spawnCount; }});
  }
}

Vec3 RandomWaveGenerator::FindSpawnPoint(const Vec3& centre) const {
  constexpr int kMaxFind = 50;
  constexpr int kHundredthsOfATurn = 36000;
  Vec3 point = centre;
  for (int attempt = 0; attempt < kMaxFind; ++attempt) {
    const float angle = static_cast<float>(framework::RandomHelper::RandomNumber(0, kHundredthsOfATurn)) / 100;
    // A draw of 9000 is 90 degrees, which puts the point SpawnDistance away along z.
    point = centre + Vec3(std::cos(angle * kDegToRad), 0, std::sin(angle * kDegToRad)) * m_config.SpawnDistance;
    if (SceneHelper::VerifyPosition(centre, point)) break;
  }
  // If no attempt is accepted, this is the last point tried.
  return point;
}

}  // namespace emberwick::battle
