// emberwick-content: compiles and checks the content folder, and draws templates, atlases or sounds to a picture.
#include "content/art/preview.h"
#include "content/pipeline.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/base/command_line.h"
#include "engine/base/console.h"

using namespace emberwick;

namespace {

// Mistakes gather in the build instead of ending it at the first, so one run prints all that it
// gathered. The exit status is 0 only when there are none.
int Build(const std::string& sources, const std::string& output) {
  content::ContentBuild build(sources, output);
  content::BuildContent(build);
  for (const std::string& error : build.Errors()) console::Error(error);
  return build.Errors().empty() ? 0 : 1;
}

// Reads the compiled folder, so Build must have filled it first.
int Draw(const std::string& compiled, const content::PreviewOptions& options, const std::string& file) {
  if (engine::SavePng(content::DrawPreview(compiled, options), file)) return 0;
  console::Error("cannot write " + file);
  return 1;
}

// The options keep references to `options` and `file`, which must therefore outlive the parsing.
// fallthrough() lets --sources and --output come after the word draw.
CLI::App* AddDrawCommand(CLI::App& app, content::PreviewOptions& options, std::string& file) {
  CLI::App* draw =
      app.add_subcommand("draw", "Build, then draw templates, atlases or sounds side by side to a PNG file")
          ->fallthrough();
  draw->add_option("templates", options.subjects, "NAME, NAME@SECONDS,... or NAME:STATE@SHARE,...")->required();
  draw->add_option("-o,--out", file, "The file to write")->capture_default_str();
  draw->add_option("--size", options.size, "Pixels of each picture, as WxH");
  // The comma splits one argument, so `--turn 0,90,180` asks for three sides.
  draw->add_option("--turn", options.turns, "Sides to draw from, in degrees; 0 is the front")->delimiter(',');
  draw->add_option("--pitch", options.pitch, "Degrees by which the camera looks down");
  draw->add_option("--distance", options.distance, "How far away the camera is");
  draw->add_option("--look-at", options.lookAt, "The point in the middle, as X,Y,Z");
  draw->add_option("--columns", options.columns, "Pictures in a row");
  draw->add_option("--language", options.language, "Of the texts: en, zh-CN or zh-TW")->capture_default_str();
  return draw;
}

}  // namespace

int main(int argc, char** argv) {
  std::string sources = EMBERWICK_CONTENT_SOURCES;
  std::string output = engine::AssetCatalogue::DefaultFolder();

  CLI::App app("Compiles and checks Emberwick's content.", "emberwick-content");
  app.add_option("--sources", sources, "The content folder")->check(CLI::ExistingDirectory);
  app.add_option("--output", output, "Where the compiled content goes");
  app.add_subcommand("build", "Compile and check everything (the default)")->fallthrough();
  content::PreviewOptions preview;
  std::string picture = "preview.png";
  const CLI::App* draw = AddDrawCommand(app, preview, picture);
  // A value here means that the run is over, and it becomes the exit status before anything is
  // built.
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;

  // Stays 1 unless the guarded body reaches its end, so an exception on the way counts as a
  // failure.
  int status = 1;
  console::Guard("emberwick-content", [&] {
    const int built = Build(sources, output);
    // Drawing needs a build without errors; otherwise the build's own status stands.
    status = built == 0 && draw->parsed() ? Draw(output, preview, picture) : built;
  });
  return status;
}
