// emberwick-drive: plays a journey without a window.
#include <cstdio>

#include "drive/journey.h"
#include "engine/base/command_line.h"

using namespace emberwick;

// Plays one journey script and turns its outcome into a line of output and an exit code. The
// options are parsed first; then a journey is built, given its language and screen size, and
// played. A played journey exits with 0 when it reports no failure, and with 1 otherwise.
int main(int argc, char** argv) {
  std::filesystem::path script;
  std::filesystem::path shots;
  uint64_t seed = 1;
  std::string culture = "en-US";
  std::vector<int> size{540, 960};

  CLI::App app("Plays a journey against the local server, on a stepped clock.", "emberwick-drive");
  app.add_option("journey", script, "The .journey file")->required()->check(CLI::ExistingFile);
  app.add_option("--seed", seed, "Seed of the game's and the server's random numbers")->capture_default_str();
  app.add_option("--shots", shots, "Folder for screenshots; shots/<journey> beside the program's folder by default");
  app.add_option("--culture", culture, "The device's language")->capture_default_str();
  // Exactly two numbers, so size[0] and size[1] exist below.
  app.add_option("--size", size, "The screen at the start, as WxH; 540x960 by default")->delimiter('x')->expected(2);
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;
  if (shots.empty()) shots = files::ProgramFolder().parent_path() / "shots" / script.stem();

  // Whole lines, so that the log of a long journey can be read while it runs.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // Outlives the journey, which is destroyed when the lambda returns.
  std::optional<std::string> failure;
  const auto play = [&] {
    drive::Journey journey(seed, shots);
    journey.Run().SetCulture(culture);
    journey.Run().SetScreenSize(size[0], size[1]);
    failure = journey.Play(script);
  };
  // Returns before the result line, since `failure` may never have been set.
  if (!console::Guard("emberwick-drive", play)) return 1;
  fmt::print("{}\n", failure.value_or(script.filename().string() + " went through"));
  return failure ? 1 : 0;
}
