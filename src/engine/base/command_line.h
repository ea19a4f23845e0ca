// The way all of the project's programs treat their arguments. Heavy: include it from a main file only.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>

namespace emberwick {

inline constexpr int kExitBadArgument = 2;

// Gives the exit status when the program should end now: 0 after --help, 2 after one line about a bad argument.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "%s: %s\n", app.get_name().c_str(), error.what());
    return kExitBadArgument;
  }
}

}  // namespace emberwick
