/*
 * Registers the component types that heads are made of, along with a small one of its own that, as
 * it starts, switches its node off in the scene its `scene` field names.
 */
#include "battle/hud/heads/chest_heads.h"
#include "battle/hud/heads/head_parts.h"
#include "battle/hud/heads/hero_heads.h"
#include "battle/hud/heads/monster_head.h"
#include "battle/hud/heads/npc_heads.h"
#include "battle/hud/heads/team_unit_head.h"
#include "battle/hud/heads/tips_head.h"
#include "battle/hud/heads/ui_scene_tip_panel.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace emberwick::battle {
namespace {

// Marks a widget of a head that means nothing in one scene, such as hit points in the city.
class HiddenInScene final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("scene", m_scene); }

 private:
  void OnStarted() override {
    // The scene is compared once, at the start, and by its exact name; nothing here switches the
    // node on again, so a later change of `m_scene` has no effect.
    if (engine::World::Current().SceneName() == m_scene) GetNode()->SetActive(false);
  }

  std::string m_scene;
};

}  // namespace

void RegisterHeadComponents(engine::ComponentRegistry& registry) {
  registry.Add<HeroHead, HeroTowerHead, ShowHeroHead, TeamUnitHead, MonsterHead, MonsterHeadBoss, FloatingNumbers>();
  registry.Add<NpcHead, NpcHeroUpgradeHead, NpcOfflineRewardHead>();
  // HiddenInScene has to be added from here, since its unnamed namespace keeps other sources from
  // naming it.
  registry
      .Add<HeroChestHead, MonsterChestHead, ObstacleHead, TipsHead, UISceneTipPanel, HiddenInScene, KeepsHeadsOff>();
}

}  // namespace emberwick::battle
