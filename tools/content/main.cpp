#include "content/pipeline.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/base/command_line.h"
#include "engine/base/console.h"

using namespace emberwick;

namespace {

int Build(const std::string& sources, const std::string& output) {
  content::ContentBuild build(sources, output);
  content::BuildContent(build);
  for (const std::string& error : build.Errors()) console::Error(error);
  return build.Errors().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string sources = EMBERWICK_CONTENT_SOURCES;
  std::string output = engine::AssetCatalogue::DefaultFolder();

  CLI::App app("Compiles and checks Emberwick's content.", "emberwick-content");
  app.add_option("--sources", sources, "The content folder")->check(CLI::ExistingDirectory);
  app.add_option("--output", output, "Where the compiled content goes");
  app.add_subcommand("build", "Compile and check everything (the default)")->fallthrough();
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;

  int status = 1;
  console::Guard("emberwick-content", [&] { status = Build(sources, output); });
  return status;
}
