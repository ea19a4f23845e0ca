/*
 * Runs compile steps over source files, writes what they make and gathers their mistakes as text
 * instead of stopping at the first. ForEach reads the sources and runs the step on each through
 * Attempt, which turns exceptions into errors. Emit and Cached note the paths that they use in
 * m_written, and Publish removes files that are not noted there, so it has to come after all other
 * work.
 */
#include "content/content_build.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/files.h"
#include "engine/base/outline.h"

namespace emberwick::content {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesBeneath(const fs::path& folder) {
  std::vector<fs::path> paths;
  if (!fs::is_directory(folder)) return paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) paths.push_back(entry.path());
  }
  // Directory iteration has no set order. Sorting keeps the order of errors, and which of two
  // clashing assets comes first, the same from run to run.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace

ContentBuild::ContentBuild(fs::path sourceFolder, fs::path outputFolder)
    : m_sourceFolder(std::move(sourceFolder)), m_outputFolder(std::move(outputFolder)) {}

std::vector<Source> ContentBuild::Sources(std::string_view ending, const fs::path& folder) const {
  std::vector<Source> sources;
  for (const fs::path& path : FilesBeneath(m_sourceFolder / folder)) {
    if (!path.native().ends_with(ending)) continue;
    auto text = files::Read(path);
    if (!text) throw std::runtime_error("cannot read " + path.string());
    sources.push_back({path.lexically_relative(m_sourceFolder), std::move(*text)});
  }
  return sources;
}

void ContentBuild::ForEach(std::string_view ending, const std::function<void(const Source&)>& compile) {
  // All matching files are read before the first `compile`, outside Attempt, so an unreadable one
  // throws to the caller of ForEach.
  for (const Source& source : Sources(ending)) Attempt(source.path, [&] { compile(source); });
}

bool ContentBuild::Attempt(const fs::path& source, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const ContentError& error) {
    Error(source, error.line, error.what());
  } catch (const std::exception& error) {
    Error(source, error.what());
  }
  return false;
}

void ContentBuild::Emit(std::string_view kind, std::string_view address, const std::string& file,
                        std::string_view bytes) {
  // The address is claimed before anything is written, so a clash throws without touching the
  // earlier asset's file.
  if (!m_index.Add(kind, address, {file, files::Checksum(bytes)})) {
    throw std::runtime_error(fmt::format("there is another {} with the address \"{}\"", kind, address));
  }
  const fs::path path = m_outputFolder / file;
  // An unchanged file is left alone, as a running game may be reading it.
  if (files::Read(path) != bytes) files::Write(path, bytes);
  // Noted even when the file was left alone, or Publish would remove it as a leftover.
  m_written.insert(path);
}

std::string ContentBuild::Cached(std::string_view inputs, const std::function<std::string()>& make) {
  const fs::path path = m_outputFolder / "cache" / fmt::format("{:016x}", files::Checksum(inputs));
  // A hit counts as used too. Entries that no step asked for in this build are removed by Publish.
  m_written.insert(path);
  if (auto bytes = files::Read(path)) return std::move(*bytes);
  std::string bytes = make();
  // Reached only when `make` returns, so a failed attempt leaves no entry behind and the next
  // build tries again.
  files::WriteAtomically(path, bytes);
  return bytes;
}

void ContentBuild::Error(const fs::path& source, int line, std::string_view reason) {
  const std::string place = line > 0 ? fmt::format("{}:{}", source.string(), line) : source.string();
  m_errors.push_back(fmt::format("{}: {}", place, reason));
}

void ContentBuild::Publish() {
  const fs::path index = m_outputFolder / engine::AssetIndex::kFileName;
  // Only a folder that an earlier build made is ours to tidy.
  if (fs::exists(index) && m_errors.empty()) {
    for (const fs::path& path : FilesBeneath(m_outputFolder)) {
      if (path != index && !m_written.contains(path)) fs::remove(path);
    }
  }
  // The index is written even when there are errors; only the tidying above depends on there being
  // none.
  files::WriteAtomically(index, m_index.ToText());
}

}  // namespace emberwick::content
