#include "battle/level/drops/scene_drop_item_manager.h"

#include <algorithm>

#include "battle/level/drops/scene_drop_item.h"
#include "battle/units/base/scene_helper.h"
#include "engine/base/random.h"
#include "framework/presentation/scene/game_unit_creater.h"

namespace emberwick::battle {

std::vector<Vec2> SceneDropItemManager::GetRandomPos(size_t count) {
  static const Vec2 kQuadrants[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  const float spread = 0.5f + 0.05f * static_cast<float>(count);
  std::vector<Vec2> offsets;
  offsets.reserve(count);
  for (size_t index = 0; index < count; ++index) {
    offsets.push_back(spread * glm::abs(Random::Main().InsideUnitCircle()) * kQuadrants[index % std::size(kQuadrants)]);
  }
  return offsets;
}

void SceneDropItemManager::DropItem(const Vec3& centre, DropList records) {
  Random& random = Random::Main();
  const std::vector<Vec2> offsets = GetRandomPos(records.size());
  // Every drop of a fall waits where it fell, on the ground there, so the ground is found once for all of them.
  Vec3 ground = centre;
  if (Vec3 hit; SceneHelper::SamplePosition(centre, hit)) ground.y = hit.y;
  for (size_t index = 0; index < records.size(); ++index) {
    SceneDropItemData& record = records[index];
    if (!record.DropBaseItem) continue;
    const Vec2 offset = offsets[index] * random.Range(record.DropBaseItem->MinRange, record.DropBaseItem->MaxRange);
    record.Pos = centre + Vec3(offset.x, 0, offset.y);

    const float speed = random.Range(2.f, 2.8f);
    const float delayBornTime = random.Range(0.1f, 0.5f);
    CreateDropItem(ground)->SetItem(std::move(record), centre, speed, delayBornTime);
  }
}

SceneDropItem* SceneDropItemManager::CreateDropItem(const Vec3& ground) {
  Prune();
  while (!m_stock.empty() && !m_stock.back()) m_stock.pop_back();
  SceneDropItem* drop = nullptr;
  if (m_stock.empty()) {
    drop = framework::GameUnitCreater::CreateGameUnit<SceneDropItem>();
  } else {
    drop = m_stock.back().Get();
    m_stock.pop_back();
    // Out of the holder, which is never active, onto the scene's top level as a new drop.
    drop->GetNode()->SetParent(nullptr);
  }
  drop->SetPositionTick(ground);
  return drop;
}

void SceneDropItemManager::Stock(size_t drops) {
  Prune();
  if (m_stock.size() >= drops) return;
  if (!m_stockHolder) {
    m_stockHolder = engine::Node::Create("DropStock");
    m_stockHolder->SetActive(false);
  }
  // Made under an inactive node, each is awake but neither enabled nor started until it is dropped.
  while (m_stock.size() < drops) {
    m_stock.emplace_back(framework::GameUnitCreater::CreateGameUnit<SceneDropItem>(m_stockHolder.Get()));
  }
}

size_t SceneDropItemManager::StockCount() {
  Prune();
  return std::ranges::count_if(m_stock, [](const Handle<SceneDropItem>& drop) { return static_cast<bool>(drop); });
}

void SceneDropItemManager::Prune() {
  // The stock lies under its holder, and goes with it.
  if (!m_stockHolder) m_stock.clear();
}

}  // namespace emberwick::battle
