// Works out the most of each item that a level's battle can give to take home, for the server to hold reports against.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/level/scene_config_data.h"
#include "config/generated/tables.h"
#include "config/level_loot.h"
#include "config/wave_config.h"
#include "content/content_build.h"

namespace emberwick::content {

// The files that a scene row names; nothing for one that is missing.
struct LevelFiles {
  std::function<std::optional<battle::SceneConfigData>(int32_t fileNumber)> scene;
  std::function<std::optional<config::WaveConfigData>(int32_t fileNumber)> waves;
};

// Counts what the waves, monsters and what they release, chests, gather points, triggers and the scene's lucky kills
// can bring. A level that can bring an item to take home without end is a problem: nothing would bound its report.
// The same sources give the most kills of each monster; one that they field without end is kEndless, which bounds
// nothing.
config::LevelLoot WorkOutLevelLoot(const config::Tables& tables, const LevelFiles& files,
                                   std::vector<std::string>& problems);

// Writes the result as a JSON asset.
void CompileLevelLoot(ContentBuild& build);

}  // namespace emberwick::content
