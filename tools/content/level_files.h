// Checks the scene and wave files against the tables, and against the ground of the scenes that use them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/level/scene_config_data.h"
#include "config/generated/tables.h"
#include "config/wave_config.h"
#include "content/content_build.h"

namespace emberwick::content {

// What a file is checked against.
struct LevelSurroundings {
  const config::Tables& tables;
  std::function<bool(const Vec3&)> isWalkable;
  std::function<bool(const std::string&)> hasTree;
};

std::vector<std::string> FindSceneFileProblems(const battle::SceneConfigData& scene, const LevelSurroundings& level);
// The daily bosses fought in the scene must stand at its monster points.
std::vector<std::string> FindBossSceneProblems(const battle::SceneConfigData& scene, int32_t sceneId,
                                               const config::Tables& tables);
std::vector<std::string> FindWaveFileProblems(const config::WaveConfigData& waves, const LevelSurroundings& level);

void CheckLevelFiles(ContentBuild& build);

}  // namespace emberwick::content
