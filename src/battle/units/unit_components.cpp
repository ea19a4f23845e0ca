/*
 * Registers the unit components by type with the engine's registry, so that templates can use
 * them, and names the player layer; a new component for templates needs its own Add line here.
 */
#include "battle/units/unit_components.h"

#include "battle/level/drops/scene_drop_item.h"
#include "battle/units/buffs/bullet_amo.h"
#include "battle/units/model/character_mesh_controller.h"
#include "battle/units/team/range_circle.h"
#include "engine/scene/component_registry.h"

namespace emberwick::battle {

void RegisterUnitComponents(engine::ComponentRegistry& registry) {
  engine::NameLayer(kPlayerLayer, "Player");
  registry.Add<BulletAmo>();
  registry.Add<DropRotation>();
  registry.Add<CharacterMeshController>();
  registry.Add<PlayerMeshControl>();
  registry.Add<RangeCircle>();
}

}  // namespace emberwick::battle
