#include "battle/level/drops/scene_drop_item_manager.h"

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

DropList SceneDropItemManager::CreateSceneDropItemDataList(const game::PropList& rewards) {
  DropList records;
  for (const game::PropData& reward : rewards) {
    SceneDropItemData& record = records.emplace_back(reward.Id(), reward.Number());
    record.ItemBind = reward.Binding();
    record.ItemDef = reward;
  }
  return records;
}

void SceneDropItemManager::DropItem(const Vec3& centre, DropList records) {
  Random& random = Random::Main();
  const std::vector<Vec2> offsets = GetRandomPos(records.size());
  for (size_t index = 0; index < records.size(); ++index) {
    SceneDropItemData& record = records[index];
    if (!record.DropBaseItem) continue;
    const Vec2 offset = offsets[index] * random.Range(record.DropBaseItem->MinRange, record.DropBaseItem->MaxRange);
    const Vec3 landing = centre + Vec3(offset.x, 0, offset.y);
    record.Pos = SceneHelper::VerifyPosition(centre, landing) ? landing : centre;

    const float speed = random.Range(2.f, 2.8f);
    const float delayBornTime = random.Range(0.1f, 0.5f);
    CreateDropItem(centre)->SetItem(std::move(record), speed, delayBornTime);
  }
}

SceneDropItem* SceneDropItemManager::CreateDropItem(const Vec3& pos) {
  auto* drop = framework::GameUnitCreater::CreateGameUnit<SceneDropItem>();
  drop->SetPosition(pos);
  return drop;
}

}  // namespace emberwick::battle
