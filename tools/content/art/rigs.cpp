/*
 * Ships each .rig source unchanged under its stem, and in a separate step loads each one by that
 * stem through the current world's assets, so whatever the load throws is reported against its
 * source.
 */
#include "content/art/rigs.h"

#include "engine/animation/rig.h"
#include "engine/scene/world.h"

namespace emberwick::content {

void CopyRigs(ContentBuild& build) {
  build.ForEach(".rig", [&](const Source& source) {
    build.Emit(engine::Rig::kKind, source.Stem(), "rigs/" + source.Stem() + ".rig", source.text);
  });
}

void CheckRigs(ContentBuild& build) {
  build.ForEach(".rig",
                [](const Source& source) { engine::World::Current().Assets().Require<engine::Rig>(source.Stem()); });
}

}  // namespace emberwick::content
