#include "battle/units/monsters/scene_monster_manager.h"

#include <algorithm>

#include "battle/level/drops/scene_drop_item_manager.h"
#include "battle/level/drops/scene_drop_manager.h"
#include "battle/level/generators/scene_monster_random_manager.h"
#include "battle/level/scene_fight_manager.h"
#include "battle/units/fighter/unit_effects.h"
#include "config/configure_manager.h"
#include "config/generated/monsters.h"
#include "engine/base/arena.h"
#include "engine/base/random.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/scene/game_unit_creater.h"

namespace emberwick::battle {
namespace {

using framework::GameUnitCreater;
using framework::KLog;

const config::CfgMonsterBase* RowOf(int32_t monsterId) {
  return config::ConfigureManager::CfgTable().TbMonsterBase().GetOrDefault(monsterId);
}

SceneMonster* CreateUnit(int32_t monsterType) {
  switch (monsterType) {
    case monster_type::kThief: return GameUnitCreater::CreateGameUnit<SceneMonsterThief>();
    case monster_type::kChest: return GameUnitCreater::CreateGameUnit<SceneMonsterChest>();
    default: return GameUnitCreater::CreateGameUnit<SceneMonster>();
  }
}

// In each fixed step, the monsters let go of targets that have died. The root's component does it for all of them at
// once, and only when a target lies dead, where each monster would stand on the fixed-step list to look at its own.
class DeadTargetWatch final : public engine::Component {
  void OnFixedStep() override {
    if (SceneMonsterManager* manager = SceneMonsterManager::Existing()) manager->ReleaseDeadTargets();
  }
};

float LooseMonsterDifficulty() {
  constexpr float kOutsideBattles = 0.1f;
  const game::BattleMode* mode = SceneFightManager::Instance().Mode();
  return mode ? mode->LooseMonsterDifficulty() : kOutsideBattles;
}

}  // namespace

SceneMonsterManager::SceneMonsterManager() : m_monsterRoot(engine::Node::Create("MonsterRoot")) {
  m_monsterRoot->MakePersistent();
  m_monsterRoot->AddComponent<DeadTargetWatch>();
}

SceneMonster* SceneMonsterManager::CreateMonster(const ISceneMonsterData& data) {
  if (!RowOf(data.ConfigId) || m_monsterDic.contains(data.Id)) {
    KLog::Error("monster {0} has no row, or its unique id {1} is taken", data.ConfigId, data.Id);
    return nullptr;
  }
  SceneMonster* monster = nullptr;
  {
    // A horde is walked monster by monster in every frame: its pieces are laid out together, and whatever a monster's
    // own hooks make later follows it there.
    const Arena::Scope horde;
    monster = CreateUnit(data.MonsterType);
    monster->SetData(data);
    monster->GetNode()->SetParent(m_monsterRoot.Get());
    monster->SetPosition(data.Position);
    // Told first of the monster's death: a crowd that falls at once would otherwise walk the pieces of each monster's
    // event table, spread over memory, for the one handler that it holds.
    monster->ListWith(*this);
    AddMonster(monster);
    if (monster->GetDropGroup() != 0) {
      m_expectedDrops += SceneDropManager::Instance().ExpectedDrops(monster->GetDropGroup());
      SceneDropItemManager::Instance().Stock(ToInt<size_t>(std::ceil(m_expectedDrops)));
    }
  }
  // Outside the horde's memory, which the sparks and the models would only spread.
  StockHurtEffects(m_monsterDic.size());
  // A crowd that falls at once lists its corpses in one frame, in room made while it gathered.
  if (m_corpses.capacity() < m_monsterDic.size()) m_corpses.reserve(2 * m_monsterDic.size());
  if (monster->GetDropGroup() != 0) SceneDropManager::Instance().LoadModelsAhead(monster->GetDropGroup());
  return monster;
}

SceneMonster* SceneMonsterManager::CreateMonster(int32_t monsterCfgId, const Vec3& pos) {
  KLog::Warning("CreateMonster :{0} 需要处理Coefficient", monsterCfgId);
  const config::CfgMonsterBase* row = RowOf(monsterCfgId);
  // The record's position, and with it the home of the monster's patrol, stays at the origin.
  SceneMonster* monster = row ? CreateMonster(SceneMonsterData::FromRow(*row, 1, kZero)) : nullptr;
  if (monster) monster->SetPosition(pos);
  return monster;
}

void SceneMonsterManager::CreateRandomMonster(const std::vector<int32_t>& groupIdList, const Vec3& centre) {
  for (const int32_t groupId : groupIdList) CreateRandomMonster(groupId, centre);
}

void SceneMonsterManager::CreateRandomMonster(int32_t dropId, const Vec3& centre) {
  if (dropId < 1) return KLog::Warning("CreateRandomMonster掉落怪物，但是配置掉落怪物组Id小于等于0");
  const std::vector<MonsterRandomData> entries = SceneMonsterRandomManager::Instance().GetDropItems(dropId);
  const std::vector<Vec2> offsets = GetRandomPos(static_cast<int>(entries.size()));
  const float difficulty = LooseMonsterDifficulty();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (const config::CfgMonsterBase* row = RowOf(entries[i].Id)) {
      CreateMonster(SceneMonsterData::FromRow(*row, difficulty, centre + 2.f * Vec3(offsets[i].x, 0, offsets[i].y)));
    } else {
      KLog::Error("创建随机BOSS存在问题,MonsterId:{0}", entries[i].Id);
    }
  }
}

std::vector<Vec2> SceneMonsterManager::GetRandomPos(int count) {
  const Vec2 quadrants[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  const float spread = 0.5f + 0.05f * static_cast<float>(count);
  std::vector<Vec2> offsets;
  for (int i = 0; i < count; ++i) {
    offsets.push_back(spread * glm::abs(Random::Main().InsideUnitCircle()) * quadrants[i % 4]);
  }
  return offsets;
}

void SceneMonsterManager::AddMonster(SceneMonster* monster) {
  m_list.push_back(monster);
  m_monsterDic.emplace(monster->Info()->UniqueId, monster);
}

SceneMonster* SceneMonsterManager::GetMonster(int64_t id) const {
  const auto found = m_monsterDic.find(id);
  return found == m_monsterDic.end() ? nullptr : found->second;
}

std::vector<SceneMonster*> SceneMonsterManager::GetAttackMonster(const SceneObjectBase& caster, float range) const {
  const Vec3 centre = caster.GetPos();
  std::vector<SceneMonster*> near;
  Squeeze();
  for (SceneMonster* monster : m_list) {
    if (Distance(centre, monster->GetPos()) < monster->GetRadius() + range) near.push_back(monster);
  }
  return near;
}

void SceneMonsterManager::WatchTarget(SceneFighterObject& target) {
  const auto same = [&](const Handle<SceneFighterObject>& watched) { return watched && watched.Get() == &target; };
  if (std::ranges::none_of(m_targets, same)) m_targets.emplace_back(&target);
}

void SceneMonsterManager::ReleaseDeadTargets() {
  // A handle that tests false stays so: no monster lets go of that target.
  std::erase_if(m_targets, [](const Handle<SceneFighterObject>& target) { return !target; });
  const auto dead = [](const Handle<SceneFighterObject>& target) { return target->IsDead(); };
  if (std::ranges::none_of(m_targets, dead)) return;
  bool stillHeld = false;
  Squeeze();
  for (SceneMonster* monster : m_list) stillHeld |= monster->ReleaseDeadTarget();
  // A target that comes back to life is watched again when a monster next takes it.
  if (!stillHeld) std::erase_if(m_targets, dead);
}

void SceneMonsterManager::Del(int64_t uniqueId) {
  SceneMonster* monster = GetMonster(uniqueId);
  if (!monster) return;
  m_monsterDic.erase(uniqueId);
  Unlist(monster);
  m_expectedDrops =
      std::max(0.f, m_expectedDrops - SceneDropManager::Instance().ExpectedDrops(monster->GetDropGroup()));
  AskAheadOfCorpses(monster);
  monster->Dispose();
}

void SceneMonsterManager::Unlist(const SceneMonster* monster) {
  const auto from = m_list.begin() + static_cast<std::ptrdiff_t>(std::min(m_lastGap, m_list.size()));
  auto found = std::find(from, m_list.end(), monster);
  if (found == m_list.end()) {
    found = std::find(m_list.begin(), from, monster);
    if (found == from) return;
  }
  *found = nullptr;
  ++m_gaps;
  m_lastGap = static_cast<size_t>(found - m_list.begin()) + 1;
}

void SceneMonsterManager::Close() const {
  std::erase(m_list, nullptr);
  m_gaps = 0;
  m_lastGap = 0;
}

// A crowd that falls together leaves together, each body through its own Del, and the teardown of each would wait for
// its parts in memory one by one: so each removal asks for the parts of the bodies next in line, those of the next one
// a level of pointers deeper than those of the one after it, and each body finds its parts come by its turn.
void SceneMonsterManager::AskAheadOfCorpses(const SceneMonster* leaving) {
  for (; m_firstCorpse < m_corpses.size(); ++m_firstCorpse) {
    const SceneMonster* first = m_corpses[m_firstCorpse].Get();
    if (first && first != leaving && first->IsDead()) break;
  }
  if (m_firstCorpse == m_corpses.size()) {
    m_corpses.clear();
    m_firstCorpse = 0;
    return;
  }
  const size_t end = std::min(m_corpses.size(), m_firstCorpse + SceneObjectBase::kAskAheadLevels);
  for (size_t i = m_firstCorpse; i < end; ++i) {
    if (const SceneMonster* next = m_corpses[i].Get()) {
      next->AskAheadOfDispose(SceneObjectBase::kAskAheadLevels - 1 - static_cast<int>(i - m_firstCorpse));
    }
  }
}

void SceneMonsterManager::SetLevelAttribute(float factor) {
  Squeeze();
  for (SceneMonster* monster : m_list) monster->SetLevelAttribute(factor);
}

void SceneMonsterManager::OnMonsterDead(SceneFighterObject* fighter) {
  m_corpses.emplace_back(static_cast<SceneMonster*>(fighter));
  SceneDropManager::Instance().OnFighterDead(fighter);
  // Most monsters bring none with their fall, and then where they fell is not asked.
  const std::vector<int32_t>& broughtGroups = static_cast<SceneMonster*>(fighter)->GetDropMonster();
  if (!broughtGroups.empty()) CreateRandomMonster(broughtGroups, fighter->GetPos());
}

void SceneMonsterManager::DestroyObject() {
  for (const Handle<SceneObjectBase>& generator : std::exchange(m_monsterGenerator, {})) {
    if (generator) generator->Dispose();
  }
  m_monsterDic.clear();
  m_corpses.clear();
  m_firstCorpse = 0;
  m_expectedDrops = 0;
  Squeeze();
  for (SceneMonster* monster : std::exchange(m_list, {})) monster->Dispose();
}

}  // namespace emberwick::battle
