// Whole-file reading and crash-safe writing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace emberwick::files {

std::optional<std::string> Read(const std::filesystem::path& path);

enum class Access { Everyone, OwnerOnly };

// Writes, flushes and renames, so that a crash leaves the old contents or the new. Makes missing folders.
// Throws std::system_error.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes, Access access = Access::Everyone);

// For files that can be made again. Makes missing folders. Throws std::system_error.
void Write(const std::filesystem::path& path, std::string_view bytes);

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

// Tells changed or damaged contents from the same ones. Not for secrets.
uint64_t Checksum(std::string_view bytes);

// A new folder that is removed with everything in it when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

}  // namespace emberwick::files
