/*
 * Places chests at one point and, when one dies, draws the row of its successor and leaves the
 * waiting to Refill. The drawn row is shared state: GenerateChest builds whatever RandomId chose
 * last. Creation and death are both announced through the global controller.
 */
#include "battle/level/generators/scene_chest_box_generator.h"

#include "battle/level/chests/scene_chest_box.h"
#include "battle/level/chests/scene_chest_manager.h"
#include "config/configure_manager.h"
#include "engine/base/random.h"
#include "framework/core/log/klog.h"

namespace emberwick::battle {

using framework::EGameEventEnum;
using framework::GameEventController;

void SceneChestBoxGenerator::Init(std::vector<int32_t> configIds, float internalTime, int32_t num, const Vec3& position,
                                  float levelAttributeMultiplier) {
  m_chestCfgIdList = std::move(configIds);
  m_position = position;
  m_levelAttributeMultiplier = levelAttributeMultiplier;
  m_refill.Init(num, internalTime, {this, &SceneChestBoxGenerator::GenerateChest});
  // Has to come before Fill, since GenerateChest does nothing without a row. The first batch
  // shares this one draw: with a num of 3, three chests of the same row appear.
  RandomId();
  m_refill.Fill();
}

void SceneChestBoxGenerator::Dispose() {
  m_refill.Cancel();
  m_chestCfg = nullptr;
}

void SceneChestBoxGenerator::RandomId() {
  if (m_chestCfgIdList.empty()) return;
  const int32_t id = m_chestCfgIdList[Random::Main().Index(m_chestCfgIdList.size())];
  // An id of 0 keeps the row of the previous draw, while an unknown one clears it, and nothing is
  // generated until a later draw succeeds.
  if (id == 0) return;
  m_chestCfg = config::ConfigureManager::CfgTable().TbChest().GetOrDefault(id);
  if (!m_chestCfg) framework::KLog::Error("SceneChestBoxGenerator Init failed, configId = {0}", id);
}

void SceneChestBoxGenerator::GenerateChest() {
  if (!m_chestCfg) return;
  SceneChestBox* chest =
      SceneChestManager::Instance().CreateChestBox(*m_chestCfg, m_position, m_levelAttributeMultiplier);
  chest->Event().AddEvent(ESceneObjectEvent::Dead, {this, &SceneChestBoxGenerator::OnChestDead});
  m_refill.Add(chest->Info()->UniqueId);
  GameEventController::Instance().OnEvent(EGameEventEnum::SceneChestBoxCreate, chest);
}

void SceneChestBoxGenerator::OnChestDead(SceneFighterObject* chest) {
  // Removed first, because Schedule counts what is missing. The wait then comes from the newly
  // drawn row, not from that of the dead chest.
  m_refill.Remove(chest->Info()->UniqueId);
  RandomId();
  if (m_chestCfg) m_refill.Schedule(m_chestCfg->Revive);
  GameEventController::Instance().OnEvent(EGameEventEnum::SceneChestBoxDead, static_cast<SceneChestBox*>(chest));
}

}  // namespace emberwick::battle
