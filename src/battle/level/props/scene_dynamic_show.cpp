/*
 * Makes props from table rows and stands them in the scene. The manager creates the unit, gives it
 * its row through SetItem and places it, and OnStart then loads the model and adds a sphere
 * collider of the row's radius. SetItem must run before OnStart, which reads the row unchecked.
 */
#include "battle/level/props/scene_dynamic_show.h"

#include "battle/units/model/model_component.h"
#include "config/configure_manager.h"
#include "engine/physics/collider.h"
#include "framework/core/random_helper.h"
#include "framework/presentation/scene/game_unit_creater.h"
#include "framework/presentation/scene/node_extensions.h"

namespace emberwick::battle {

void SceneDynamicShow::SetItem(int64_t id, const config::CfgDynamic& def) {
  m_def = &def;
  Info()->UniqueId = id;
  Info()->ConfigId = def.Id;
  Info()->AssetName = def.ModelName;
}

void SceneDynamicShow::OnStart() {
  auto* model = AddSceneComponent<ModelComponent>();
  // Set before the load begins, so that the handler is in place however soon the model arrives.
  model->SetModelLoadHandler(GetNode(),
                             {this, [](engine::Node& loaded) { framework::SetLayerRecursively(loaded, "Player"); }});
  model->LoadModel(m_def->ModelName);
  GetNode()->AddComponent<engine::SphereCollider>()->SetRadius(m_def->CollisionRadius);
}

SceneDynamicShow* SceneDynamicShowManager::Add(int32_t dynamicCfgId, const Vec3& pos, const Vec3& dir) {
  return Add(framework::RandomHelper::RandInt64(), dynamicCfgId, pos, dir);
}

SceneDynamicShow* SceneDynamicShowManager::Add(int64_t sceneId, int32_t dynamicCfgId, const Vec3& pos,
                                               const Vec3& dir) {
  const config::CfgDynamic* def = config::ConfigureManager::CfgTable().TbDynamic().GetOrDefault(dynamicCfgId);
  // Tested before a unit is created, so an unknown row leaves nothing behind to dispose of.
  if (!def) return nullptr;
  auto* show = framework::GameUnitCreater::CreateGameUnit<SceneDynamicShow>();
  show->SetItem(sceneId, *def);
  Place(*show, pos, FromEuler(dir));
  return show;
}

}  // namespace emberwick::battle
