#include "content/pipeline.h"

#include "app/registries.h"
#include "content/art/rigs.h"
#include "content/behaviour_trees.h"
#include "content/chapter_maps.h"
#include "content/json_files.h"
#include "content/level_files.h"
#include "content/level_loot.h"
#include "content/pictures/atlases.h"
#include "content/skills/skill_steps.h"
#include "content/sound/sound_steps.h"
#include "content/tables/table_steps.h"
#include "content/templates.h"
#include "engine/scene/world.h"

namespace emberwick::content {
namespace {

using Step = void (*)(ContentBuild&);

// Each turns one kind of source into assets. Atlases follow rigs and templates, from which portraits are painted.
constexpr Step kCompileSteps[] = {
    CopyJsonFiles,    CopyCsvFiles,     CopyRigs,       CompileBehaviourTrees, CompileTableFiles, CompileLevelLoot,
    CompileTextFiles, CompileTemplates, CompileAtlases, CompileSkills,         CompileSounds,
};

// These run with the compiled assets open in the current world, and look at references between them.
constexpr Step kCheckSteps[] = {
    CheckRigs,        CheckTemplates,  CheckNamesInTables, CheckHeroArt,
    CheckChapterMaps, CheckLevelFiles, CheckSkills,        CheckSkillRows,
};

}  // namespace

void BuildContent(ContentBuild& build) {
  engine::World world;
  app::RegisterGameClasses(world);

  for (const Step step : kCompileSteps) step(build);
  build.Publish();
  if (!build.Errors().empty()) return;

  world.Assets().Open(build.OutputFolder());
  for (const Step step : kCheckSteps) step(build);
}

}  // namespace emberwick::content
