#include "battle/level/drops/scene_drop_manager.h"

#include <algorithm>
#include <span>
#include <utility>

#include "battle/level/drops/scene_drop_item_manager.h"
#include "battle/units/monsters/scene_monster.h"
#include "config/configure_manager.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace emberwick::battle {

std::optional<DropRandGroup> SceneDropManager::GetSceneDropGroup(int32_t id) const {
  const auto* row = config::ConfigureManager::CfgTable().TbDropGroup().GetOrDefault(id);
  return row ? std::optional(DropRandGroup(*row)) : std::nullopt;
}

DropList SceneDropManager::GetDropItems(int32_t id) const {
  const auto group = GetSceneDropGroup(id);
  return group ? group->GetDropItemList() : DropList();
}

namespace {

// The mean count of picks of one half of a group, which has none without entries to pick.
float ExpectedPicks(const std::vector<config::CfgDropNumWeight>& counts,
                    const std::vector<config::CfgDropGroupWeight>& entries) {
  if (std::ranges::none_of(entries, [](const auto& entry) { return entry.Weight > 0; })) return 0;
  float picks = 0, weights = 0;
  for (const config::CfgDropNumWeight& count : counts) {
    picks += static_cast<float>(count.Time) * static_cast<float>(count.Weight);
    weights += static_cast<float>(count.Weight);
  }
  return weights > 0 ? picks / weights : 0;
}

}  // namespace

float SceneDropManager::ExpectedDrops(int32_t id) const {
  const auto* row = config::ConfigureManager::CfgTable().TbDropGroup().GetOrDefault(id);
  if (!row) return 0;
  return ExpectedPicks(row->DropNumMust, row->DropItemMust) + ExpectedPicks(row->DropNumRandom, row->DropItemRandom);
}

void SceneDropManager::LoadModelsAhead(int32_t id) {
  if (std::ranges::find(m_modelsLoaded, id) != m_modelsLoaded.end()) return;
  m_modelsLoaded.push_back(id);
  RollOf(id);
  const auto* row = config::ConfigureManager::CfgTable().TbDropGroup().GetOrDefault(id);
  if (!row) return;
  engine::AssetCatalogue& assets = engine::World::Current().Assets();
  for (const auto* entries : {&row->DropItemMust, &row->DropItemRandom}) {
    for (const config::CfgDropGroupWeight& entry : *entries) {
      const auto* item = config::ConfigureManager::CfgTable().TbDropBase().GetOrDefault(entry.ItemId);
      // One that is missing is left to report itself when it drops.
      if (item && assets.Has<engine::Template>(item->SceneAsset)) assets.Load<engine::Template>(item->SceneAsset);
    }
  }
}

void SceneDropManager::DropGroup(int32_t id, const Vec3& centre) const {
  // Taken while it is in use, so that a fall that some other fall brings about rolls into a list of its own.
  DropList rolled = std::exchange(m_rolled, {});
  rolled.clear();
  if (const DropRoll* roll = RollOf(id)) roll->AddTo(rolled);
  SceneDropItemManager::Instance().DropItem(centre, std::span(rolled));
  m_rolled = std::move(rolled);
}

const DropRoll* SceneDropManager::RollOf(int32_t id) const {
  for (const auto& [rolled, roll] : m_rolls) {
    if (rolled == id) return roll.get();
  }
  const config::Tables& tables = config::ConfigureManager::CfgTable();
  const auto* row = tables.TbDropGroup().GetOrDefault(id);
  return m_rolls.emplace_back(id, row ? std::make_unique<const DropRoll>(*row, tables) : nullptr).second.get();
}

void SceneDropManager::OnFighterDead(SceneFighterObject* fighter) const {
  // Monster is the kind of SceneMonster and of nothing else.
  if (!fighter || fighter->Kind() != combat::FighterKind::Monster) return;
  const auto& monster = static_cast<const SceneMonster&>(*fighter);
  if (monster.GetDropGroup() != 0) DropGroup(monster.GetDropGroup(), monster.GetPos());
}

}  // namespace emberwick::battle
