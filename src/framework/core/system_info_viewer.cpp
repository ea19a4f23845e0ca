/*
 * Builds a JSON-like text about the machine from uname, sysconf and the standard library, one
 * formatted line per property.
 */
#include "framework/core/system_info_viewer.h"

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "engine/base/text.h"

namespace emberwick::framework {
namespace {

// A bool comes out as true or false, a number as its digits.
std::string Bare(std::string_view key, const auto& value) { return fmt::format("    \"{}\": {}", key, value); }

std::string Quoted(std::string_view key, std::string_view value) { return Bare(key, fmt::format("\"{}\"", value)); }

}  // namespace

std::string SystemInfoViewer::GetInfo() {
  // Zeroed first, so that the fields read as empty strings if uname fails.
  utsname system{};
  uname(&system);
  // The product is taken before the shift: 4194304 pages of 4096 bytes give 16384 megabytes.
  const long memoryMegabytes = sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20;
  const std::vector<std::string> lines = {
      Quoted("engineVersion", EMBERWICK_VERSION),
      Quoted("platform", system.sysname),
      Quoted("deviceName", "REDACTED"),
      Quoted("deviceUniqueIdentifier", "REDACTED"),
      Bare("is64Bit", sizeof(void*) == 8),
      Quoted("operatingSystem", fmt::format("{} {}", system.sysname, system.release)),
      Bare("processorCount", std::thread::hardware_concurrency()),
      Quoted("processorType", system.machine),
      Bare("systemMemorySize", memoryMegabytes),
  };
  // Join puts commas only between lines, so none trails the last.
  return "{\n" + Join(lines, ",\n") + "\n}";
}

}  // namespace emberwick::framework
