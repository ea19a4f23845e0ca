// emberwick-bench: runs one benchmark, or lists them.
#include <map>

#include "bench/benchmarks.h"
#include "engine/base/command_line.h"
#include "engine/base/console.h"

using namespace emberwick;

// Returns 0 after a successful benchmark or a plain listing, 1 when the guard reports that the
// benchmark failed, and the parser's own status when it ends the run.
int main(int argc, char** argv) {
  const std::map<std::string, void (*)()> benchmarks{
      {"attack", bench::MeasureAttack},     {"drawing", bench::MeasureDrawing},
      {"horde", bench::MeasureHorde},       {"mass-kill", bench::MeasureMassKill},
      {"memory", bench::MeasureMemory},     {"start-up", bench::MeasureStartUp},
      {"ui-heads", bench::MeasureUIHeads},  {"mail-box", bench::MeasureMailBox},
      {"chat", bench::MeasureChat},         {"boss-rank", bench::MeasureBossRank},
      {"reveal", bench::MeasureReveal},     {"busiest-screen", bench::MeasureBusiestScreen},
      {"crowding", bench::MeasureCrowding},
  };

  std::string chosen;
  CLI::App app("Runs one of Emberwick's benchmarks. Without a name it lists them.", "emberwick-bench");
  // Names that are not keys of the map are refused during parsing, so the lookup with at() below
  // cannot miss.
  app.add_option("benchmark", chosen)->check(CLI::IsMember(benchmarks));
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;

  if (!chosen.empty()) return console::Guard(chosen, benchmarks.at(chosen)) ? 0 : 1;
  // The map is ordered by key, so the names come out alphabetically whatever their order above.
  for (const auto& [name, run] : benchmarks) fmt::print("{}\n", name);
  return 0;
}
