/*
 * Turns the JSON text of a scene description into records. Load fetches the text asset and passes
 * its text to Parse, which lets the JSON library's exceptions through; Load turns those into an
 * error line and an empty result.
 */
#include "battle/level/scene_config_data.h"

#include <nlohmann/json.hpp>

#include "framework/core/log/klog.h"
#include "framework/presentation/resources/resource_mgr.h"

// The JSON library's hook for a type that it does not know. It must stand before the records
// below, since some of them hold a Vec3.
template <>
struct nlohmann::adl_serializer<emberwick::Vec3> {
  static void to_json(json& out, const emberwick::Vec3& value) {
    out = {{"x", value.x}, {"y", value.y}, {"z", value.z}};
  }
  static void from_json(const json& in, emberwick::Vec3& value) {
    // A missing axis counts as 0, so {"x": 2} gives (2, 0, 0).
    value = {in.value("x", 0.f), in.value("y", 0.f), in.value("z", 0.f)};
  }
};

namespace emberwick::battle {

#define JSON_RECORD NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT
// Inherited fields have to be named too, because the macro handles only what is listed. A field
// added to a struct but not here keeps its default, with no error.
JSON_RECORD(SceneNPCPointData, id, x, y, rx, ry, rz)
JSON_RECORD(SceneMonsterPointData, id, x, y, radius, intervalTime, num)
JSON_RECORD(SceneChestPointData, type, id, x, y, iTime, ids)
JSON_RECORD(SceneObstaclePointData, id, x, y, rx, ry, rz, CoX, CoY, CoZ, CoCenterX, CoCenterY, CoCenterZ, InitObstacle)
JSON_RECORD(SceneTrapPointData, id, x, y, rx, ry, rz)
JSON_RECORD(TriggerSceneUnitParams, Id, Position, Rotation, Radius, Count)
JSON_RECORD(TriggerConfig, IsToggle, ExecuteType, DelayTime, GenerateId, GenerateType, RandomCount, ShowTextContent,
            ShowTextTime, SceneObjectParams)
JSON_RECORD(TriggerCondition, CheckType, Type, Count)
JSON_RECORD(SceneTriggerPointData, id, x, y, rx, ry, rz, type, cx, cy, cz, sx, sy, sz, radius, IsInitActive,
            TriggerConfigs, TriggerConditions)
JSON_RECORD(SceneConfigData, NPCs, Monsters, Chests, Obstacles, Traps, Triggers)
#undef JSON_RECORD

SceneConfigData SceneConfigData::Parse(std::string_view json) {
  return nlohmann::json::parse(json).get<SceneConfigData>();
}

std::optional<SceneConfigData> SceneConfigData::Load(int32_t fileNumber) {
  const auto file =
      framework::ResourceMgr::Instance().LoadAssetSync<engine::TextAsset>(Format("scene_{0}", fileNumber));
  if (!file) {
    framework::KLog::Error("无法找到场景配置表文件 scene_{0}.json", fileNumber);
    return std::nullopt;
  }
  try {
    return Parse(file->text);
  } catch (const nlohmann::json::exception&) {
    framework::KLog::Error("解析场景数据 scene_{0}.json 出错，请确认数据", fileNumber);
    return std::nullopt;
  }
}

}  // namespace emberwick::battle
