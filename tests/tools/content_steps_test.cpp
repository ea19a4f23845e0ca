/*
 * Compiles one template or behaviour tree file at a time and checks that a mistake is reported
 * once, with its file and place. ErrorsOf does the whole run in folders of its own, so no case
 * sees another's output.
 */
#include <gmock/gmock.h>

#include "app/registries.h"
#include "content/behaviour_trees.h"
#include "content/templates.h"
#include "engine/base/files.h"
#include "engine/scene/world.h"

namespace emberwick::content {
namespace {

using testing::HasSubstr;

std::vector<std::string> ErrorsOf(const std::string& file, std::string_view text) {
  const files::TemporaryFolder sources;
  const files::TemporaryFolder output;
  files::Write(sources.Path() / file, text);

  engine::World world;
  // The classes are registered before compiling, since the sources refer to components and tree
  // nodes by name.
  app::RegisterGameClasses(world);
  ContentBuild build(sources.Path(), output.Path());
  CompileTemplates(build);
  CompileBehaviourTrees(build);
  build.Publish();
  // CheckTemplates works on the published assets, so it runs only once the build has finished
  // without errors.
  if (build.Errors().empty()) {
    world.Assets().Open(output.Path());
    CheckTemplates(build);
  }
  return build.Errors();
}

TEST(ContentSteps, ABrokenScreenModelOrTreeIsNamedByFileAndPlace) {
  const struct {
    const char *file, *text, *place;
  } cases[] = {
      {"ui/mail.node", "Mail\n  Title +Txet", "Mail/Title"},
      {"ui/mail.node", "Mail\n  Seal +Image sprite=kit/none", "Mail/Seal"},
      {"ui/mail.node", "Mail\n  Frame : dailog", "mail.node:2"},
      {"models/owl.node", "Owl\n  Body\n    +MeshRenderer\n      blob size=1", "Owl/Body"},
      {"trees/shy.tree", "selector\n  HideAction", "shy.tree:2"},
  };
  for (const auto& [file, text, place] : cases) {
    // ElementsAre with one matcher also demands that there is no second error.
    EXPECT_THAT(ErrorsOf(file, text), testing::ElementsAre(AllOf(testing::StartsWith(file), HasSubstr(place))));
  }
  EXPECT_THAT(ErrorsOf("trees/bold.tree", "selector\n  FindAttackerAction"), testing::IsEmpty());
}

}  // namespace
}  // namespace emberwick::content
