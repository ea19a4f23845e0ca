// The units of a scene that are on nobody's side, or on the player's without fighting.
#pragma once

#include "battle/units/fighter/scene_fighter_object.h"
#include "config/generated/scene_objects.h"
#include "framework/core/time/time_task.h"

namespace emberwick::engine {
class Collider;
}  // namespace emberwick::engine

namespace emberwick::battle {

class NpcHead;

using config::ENPCType;

class SceneNPC : public SceneFighterObject {
 public:
  void SetData(int64_t uniqueId, const config::CfgNPCBase& row);
  const config::CfgNPCBase& NpcCfg() const { return *m_cfg; }
  ENPCType NPCType() const { return m_type; }

  combat::FighterKind Kind() const override { return combat::FighterKind::Npc; }
  int64_t GetHp() const override { return Info()->HP; }
  void SetHp(int64_t hp) override;
  // The team has stopped beside the NPC.
  virtual void OnClick();

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnPlayerModelLoaded() override;
  void OnDead() override;
  void OnDispose() override;

  virtual std::string HeadAddress() const { return "NpcHead"; }
  // Once the head has its name.
  virtual void OnHeadReady() {}
  // From death to removal.
  virtual float CorpseSeconds() const { return 2; }

  Handle<NpcHead> m_head;
  ENPCType m_type = ENPCType::None;

 private:
  void OnHeadLoaded();

  const config::CfgNPCBase* m_cfg = nullptr;
  Handle<framework::TimeTask> m_deadTask;
};

// Sells a buff for battle coins.
class SceneHeroUpgradeNpc final : public SceneNPC {
 public:
  void OnClick() override;

 private:
  void OnStart() override;
  void OnDispose() override;
  std::string HeadAddress() const override { return "NpcHeroUpgradeHead"; }
  // The price is shown from the start, not only after the first coin changes hands.
  void OnHeadReady() override { ShowPrice(); }
  void ShowPrice();
  void UpdateNeedReward();
};

class SceneOfflineNPC final : public SceneNPC {
 public:
  void OnClick() override;

 private:
  std::string HeadAddress() const override { return "NpcOfflineHead"; }
};

// A monster that touches it has escaped.
class SceneNPCEscapCheck final : public SceneNPC {
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other);
};

}  // namespace emberwick::battle
