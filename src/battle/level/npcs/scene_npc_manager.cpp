/*
 * Creates NPCs from table rows and finds the nearest one of a type. Both Create calls meet in Add,
 * which picks the class by the row's type, fills in the data, places the NPC and keeps the list
 * ordered by type. The two searches share one helper and differ in the NPCs they accept.
 */
#include "battle/level/npcs/scene_npc_manager.h"

#include <limits>

#include "config/basis_points.h"
#include "config/configure_manager.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "framework/core/entity/entity_registry.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/scene/game_unit_creater.h"

namespace emberwick::battle {
namespace {

using config::ConfigureManager;
using framework::GameUnitCreater;

SceneNPC* CreateNpc(ENPCType npcType) {
  switch (npcType) {
    case ENPCType::Gather: return GameUnitCreater::CreateGameUnit<SceneGatherNPC>();
    case ENPCType::EscapCheck: return GameUnitCreater::CreateGameUnit<SceneNPCEscapCheck>();
    case ENPCType::OfflineReward: return GameUnitCreater::CreateGameUnit<SceneOfflineNPC>();
    case ENPCType::HeroUpgrade: return GameUnitCreater::CreateGameUnit<SceneHeroUpgradeNpc>();
    // Types without a class of their own, such as PullCard, are handled by SceneNPC itself.
    default: return GameUnitCreater::CreateGameUnit<SceneNPC>();
  }
}

template <class Predicate>
SceneNPC* Nearest(const std::vector<SceneNPC*>& npcs, const Vec3& pos, float range, Predicate accepts) {
  SceneNPC* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (SceneNPC* npc : npcs) {
    if (!accepts(*npc)) continue;
    const float distance = Distance(npc->GetPos(), pos);
    // The range is measured from the NPC's edge, but candidates are compared by their centres:
    // with radius 1 and range 3, a distance of 3.5 passes and 4 does not. On a tie the earlier one
    // in the list stays.
    if (distance >= npc->GetRadius() + range || distance >= best) continue;
    best = distance;
    nearest = npc;
  }
  return nearest;
}

}  // namespace

SceneNpcManager::SceneNpcManager() : Singleton("NpcRoot") {
  // Without the constant, the radius keeps its initial value.
  if (const auto* row = config::FindConstant(config::constant::kNpcCheckRadius)) {
    m_checkRadius = static_cast<float>(row->ValueInt) / config::kBasisPoints;
  }
}

SceneNPC* SceneNpcManager::Create(int64_t uid, const SceneNPCPointData& data) {
  return Add(uid, data.id, data.Position(), data.Rotation());
}

SceneNPC* SceneNpcManager::Create(int32_t npcId, const Vec3& position, const Vec3& eulerDir) {
  return Add(framework::IdFactory::Instance().NewInstanceId(), npcId, position, FromEuler(eulerDir));
}

SceneNPC* SceneNpcManager::Add(int64_t uid, int32_t npcId, const Vec3& position, const Quat& rotation) {
  const config::CfgNPCBase* row = ConfigureManager::CfgTable().TbNPC().GetOrDefault(npcId);
  if (!row) {
    framework::KLog::Error("Add NPC Not Found ConfigId:{0}", npcId);
    return nullptr;
  }
  SceneNPC* npc = CreateNpc(row->NpcType);
  // The sort below needs the type that this sets.
  npc->SetData(uid, *row);
  Place(*npc, position, rotation);
  // Higher type values come first. The sort is stable, so NPCs of one type keep their order, which
  // settles ties in Nearest.
  std::ranges::stable_sort(m_list, std::greater(), &SceneNPC::NPCType);
  return npc;
}

SceneNPC* SceneNpcManager::GetNearNpcDistance(ENPCType npcType, const Vec3& pos, float range) const {
  return Nearest(m_list, pos, range, [=](const SceneNPC& npc) { return npc.NPCType() == npcType; });
}

// Leaves out the dead, which can stay listed until their corpse time ends, and those not open to
// attack; GetNearNpcDistance returns both.
SceneNPC* SceneNpcManager::GetNearAttackNpcDistance(ENPCType npcType, const Vec3& pos, float range) const {
  return Nearest(m_list, pos, range,
                 [=](const SceneNPC& npc) { return npc.NPCType() == npcType && !npc.IsDead() && npc.IsUnderAttack(); });
}

}  // namespace emberwick::battle
