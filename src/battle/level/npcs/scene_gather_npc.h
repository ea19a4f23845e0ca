// Trees, ore and the like: NPCs that a hero gathers.
#pragma once

#include "battle/level/npcs/scene_npc.h"
#include "framework/core/singleton.h"

namespace emberwick::battle {

enum class EGatherType : int32_t { None, RewardFightItem, RandomMonster, DropItem, RandomType, Any };

class SceneGatherNPC final : public SceneNPC {
 public:
  // Only the first request gathers; later ones show a tip.
  void RequestGather(int64_t gatherCasterId);
  void SetGatherId(int64_t gatherCasterId) { m_gatherCasterId = gatherCasterId; }

  // None until the NPC has started, and for good when it has no gather row.
  EGatherType GatherType() const;
  // These two need the gather row.
  const std::vector<int32_t>& GetDropGroup() const { return m_gatherBaseCfg->DropItem; }
  const std::vector<int32_t>& GetMonsterDropGroup() const { return m_gatherBaseCfg->DropMonster; }

 private:
  void OnStart() override;
  void OnPlayerModelLoaded() override;
  void OnDead() override;
  void OnDispose() override;
  float CorpseSeconds() const override;

  const config::CfgGatherBase* m_gatherBaseCfg = nullptr;
  int64_t m_gatherCasterId = 0;
  EffectHandle m_idleEffect;
};

class GatherManager : public framework::Singleton<GatherManager> {
 public:
  // Releases the NPC's loot or monsters, announces the gathering and kills the NPC.
  void Gather(int64_t uniqueId, int64_t gatherCasterId);
};

}  // namespace emberwick::battle
