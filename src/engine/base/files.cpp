/*
 * Reads and writes whole files. Writes go through OpenFile, which owns a descriptor and turns a
 * failed call into an exception, while Read reports failure as an empty optional. WriteAtomically
 * fills a draft beside the target, renames it over the target and flushes the folder; Write goes
 * straight to the target.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace emberwick::files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowLastError(const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
}

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags, mode_t mode = 0)
      : m_path(path), m_descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {
    // A throw here leaves the object unmade, so the destructor never runs on a descriptor of -1.
    if (m_descriptor < 0) ThrowLastError(m_path);
  }
  ~OpenFile() { close(m_descriptor); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  void Append(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(m_descriptor, bytes.data(), bytes.size());
      // A signal can interrupt the call before it writes anything, and then the loop tries again.
      // A partial write of 3 bytes out of 10 leaves 7 for the next round.
      if (written < 0 && errno != EINTR) ThrowLastError(m_path);
      if (written > 0) bytes.remove_prefix(written);
    }
  }
  void Flush() const {
    if (fsync(m_descriptor) != 0) ThrowLastError(m_path);
  }

 private:
  fs::path m_path;
  int m_descriptor;
};

fs::path MakeFolderOf(const fs::path& path) {
  // A bare file name has no parent path until it is made absolute.
  fs::path folder = fs::absolute(path).parent_path();
  fs::create_directories(folder);
  return folder;
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
    return std::nullopt;
  }
  return bytes;
}

void WriteAtomically(const fs::path& path, std::string_view bytes, Access access) {
  const fs::path folder = MakeFolderOf(path);
  const fs::path draft = path.string() + ".tmp";
  // A draft left by a crash would keep its old permissions.
  fs::remove(draft);
  const OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL, access == Access::OwnerOnly ? 0600 : 0644);
  file.Append(bytes);
  // The bytes must reach the disk before the rename, or a crash could leave the target's name on
  // incomplete contents.
  file.Flush();
  fs::rename(draft, path);
  // The rename changes the folder, which needs its own flush to outlast a crash.
  OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush();
}

void Write(const fs::path& path, std::string_view bytes) {
  MakeFolderOf(path);
  OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC, 0644).Append(bytes);
}

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

uint64_t Checksum(std::string_view bytes) {
  // Starting from the length tells one letter from the same letter followed by a zero byte, though
  // both fill the last word alike.
  uint64_t sum = bytes.size();
  const auto add = [&sum](uint64_t word) {
    sum = (sum ^ word) * 0x9E3779B97F4A7C15;
    sum ^= sum >> 29;
  };
  // Whole words by a copy of fixed size, which is one load; the short last word is filled with zeros.
  for (; bytes.size() >= sizeof(uint64_t); bytes.remove_prefix(sizeof(uint64_t))) {
    uint64_t word;
    std::memcpy(&word, bytes.data(), sizeof word);
    add(word);
  }
  if (!bytes.empty()) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data(), bytes.size());
    add(word);
  }
  return sum;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "emberwick-XXXXXX";
  // mkdtemp writes the chosen name into the pattern itself, so the path is taken only afterwards.
  if (!mkdtemp(pattern.data())) ThrowLastError(pattern);
  m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(m_path, ignored);
}

}  // namespace emberwick::files
