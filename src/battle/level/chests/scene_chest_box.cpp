/*
 * Turns a chest row and spawn data into a fighter object that announces its opening and leaves the
 * contents to its listener. SetData has to run before OnStart, which loads the model by the asset
 * name stored there. OpenChestBox checks the coins without spending them, then Open plays the
 * sound, sends the global event and calls OnOpenChestBox.
 */
#include "battle/level/chests/scene_chest_box.h"

#include "battle/level/scene_fight_manager.h"
#include "battle/units/heroes/scene_hero_tower_manager.h"
#include "battle/units/model/model_component.h"
#include "battle/units/monsters/scene_monster_data.h"
#include "battle/units/team/team_unit_manager.h"
#include "config/configure_manager.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/audio/audio_manager.h"

namespace emberwick::battle {

int32_t SceneChestBox::HeroChestPrice() {
  // Without a team, the price is the one for zero heroes.
  return SceneFightManager::Instance().GetOpenChestNeedCoin(MainTeam() ? MainTeam()->HeroUnitCount() : 0);
}

int32_t SceneChestBox::TowerChestPrice() {
  // Priced by the tower about to be built: with two standing, the count passed is 3.
  return SceneFightManager::Instance().GetOpenChestNeedCoin(SceneHeroTowerManager::Instance().GetCount() + 1);
}

void SceneChestBox::OnAwake() {
  CreateInfo<ChestBoxInfo>();
  SceneFighterObject::OnAwake();
}

void SceneChestBox::SetData(const SceneMonsterData& data) {
  m_chestCfg = config::ConfigureManager::CfgTable().TbChest().GetOrDefault(data.ConfigId);
  if (m_chestCfg) {
    Info()->ConfigId = m_chestCfg->Id;
    Info()->Name = m_chestCfg->Name;
    Info()->AssetName = m_chestCfg->ModelName;
  } else {
    framework::KLog::Error("ChestBox config is null id {0}", data.ConfigId);
  }

  using enum EPropertyType;
  const std::pair<EPropertyType, int32_t> wholeNumbers[] = {
      {Level, 1},       {Attack, data.Attack}, {Defence, data.Defence},
      {AttackSpeed, 1}, {Critical, 100},       {MissCritical, 100},
      {Hit, 0},         {CriticalDamage, 0},   {Miss, 0},
      {DirectDamage, 0}};
  for (const auto& [property, value] : wholeNumbers) AddAttribute<IntAttribute>(property, value);
  // Readers fetch an attribute by its type as well as its name, so these stay long values; the
  // hero panel, for one, reads HpMax as a LongAttribute.
  for (const auto property : {Hp, HpMax}) AddAttribute<LongAttribute>(property, 100);
  AddAttribute<LongAttribute>(Sp, 0);
  for (const auto property : {MoveSpeed, MoveSpeedAdd}) AddAttribute<FloatAttribute>(property, 1.f);
  for (const auto property : {WarningRadius, PatrolRadius}) AddAttribute<FloatAttribute>(property, 0.f);
  Attributes().AddAttribute<Vector3Attribute>(BornPosition)->Set(data.Position);
}

void SceneChestBox::OnStart() {
  SceneFighterObject::OnStart();
  Model().LoadModel(Info()->AssetName);
}

void SceneChestBox::OpenChestBox() {
  // The price is worked out at this moment, so it follows the team's size. Having exactly the
  // price is enough.
  if (SceneFightManager::Instance().GetCoin() >= HeroChestPrice()) Open();
}

void SceneChestBox::Open() {
  // A chest without a row stops here, before the sound, the event and the callback.
  if (!m_chestCfg) return;
  framework::AudioManager::Instance().PlaySFX(m_chestCfg->OpenSfx);
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::SceneChestBoxOpen, this);
  OnOpenChestBox(this);
}

void SceneChestBox::PlayDeadEffect() const {
  if (m_chestCfg && !m_chestCfg->DeadEffect.empty()) PlayEffectAt(m_chestCfg->DeadEffect, GetPos());
}

void SceneChestBox::OnDead() {
  PlayDeadEffect();
  SceneFighterObject::OnDead();
}

void SceneChestBox::OnDispose() {
  SceneFighterObject::OnDispose();
  // Drops the link to the listener once the base class has finished its own disposal.
  OnOpenChestBox = {};
}

}  // namespace emberwick::battle
