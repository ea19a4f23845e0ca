// What this build calls itself.
#pragma once

#include <string_view>

namespace emberwick::application {

inline constexpr std::string_view kIdentifier = "game.emberwick.client";
// The name that players know it by.
inline constexpr std::string_view kProductName = "Emberwick";
// A plain integer, which the launcher compares with the version file.
inline constexpr std::string_view kVersion = "1";

#ifdef NDEBUG
inline constexpr bool kIsDevelopmentBuild = false;
#else
inline constexpr bool kIsDevelopmentBuild = true;
#endif

}  // namespace emberwick::application
