// A chest that the team opens by standing at it. What it holds is for the battle manager to say.
#pragma once

#include "battle/level/chests/chest_type.h"
#include "battle/units/fighter/scene_fighter_object.h"
#include "config/generated/scene_objects.h"

namespace emberwick::battle {

struct SceneMonsterData;

class SceneChestBox : public SceneFighterObject {
 public:
  // In battle coins, as things stand: the next hero, and the next tower.
  static int32_t HeroChestPrice();
  static int32_t TowerChestPrice();

  // An unknown row is logged; such a chest shows nothing and never opens.
  void SetData(const SceneMonsterData& data);
  EChestType ChestType() const { return m_chestCfg ? static_cast<EChestType>(m_chestCfg->Type) : EChestType::None; }
  combat::FighterKind Kind() const override { return combat::FighterKind::Chest; }
  // The drop groups and the monster groups that a monster chest releases. These need a row.
  const std::vector<int32_t>& GetDropItems() const { return m_chestCfg->DropItem; }
  const std::vector<int32_t>& GetMonsterItems() const { return m_chestCfg->DropMonster; }

  // Does nothing without the coins for a hero, whatever the chest's own price.
  virtual void OpenChestBox();

  Delegate<void(SceneChestBox*)> OnOpenChestBox;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnDead() override;
  void OnDispose() override;

  void Open();
  void PlayDeadEffect() const;

  const config::CfgChest* m_chestCfg = nullptr;
};

}  // namespace emberwick::battle
