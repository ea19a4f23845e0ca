/*
 * Parses each .tree source and builds it once with the monster tasks, dropping the result, so that
 * whatever this throws becomes the file's error and nothing is emitted. What ships is the parsed
 * outline written back as text.
 */
#include "content/behaviour_trees.h"

#include "battle/units/ai/monster_tasks.h"
#include "engine/behaviour/behaviour_tree.h"

namespace emberwick::content {

void CompileBehaviourTrees(ContentBuild& build) {
  build.ForEach(".tree", [&](const Source& source) {
    const Outline tree = Outline::Parse(source.text);
    engine::TaskContext context;
    battle::MonsterTasks().BuildTree(tree, context);
    build.Emit(engine::BehaviourTreeAsset::kKind, source.Stem(), "trees/" + source.Stem() + ".tree", tree.ToText());
  });
}

}  // namespace emberwick::content
