// One run of the content compiler: its sources, the assets made so far and the mistakes found.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_index.h"

namespace emberwick::content {

struct Source {
  // Relative to the content folder, as messages name it.
  std::filesystem::path path;
  std::string text;

  std::string Stem() const { return path.stem().string(); }
};

class ContentBuild {
 public:
  ContentBuild(std::filesystem::path sourceFolder, std::filesystem::path outputFolder);

  const std::filesystem::path& OutputFolder() const { return m_outputFolder; }

  // Every file with that ending (".node") beneath `folder`, sorted by path.
  std::vector<Source> Sources(std::string_view ending, const std::filesystem::path& folder = {}) const;
  // Calls `compile` for each of those. What it throws becomes that file's error; a ContentError adds its line.
  void ForEach(std::string_view ending, const std::function<void(const Source&)>& compile);
  // The same for one piece of work. Returns whether it went through.
  bool Attempt(const std::filesystem::path& source, const std::function<void()>& work);

  // Writes an asset to `file` beneath the output folder and lists it. Throws when the kind already has the address.
  void Emit(std::string_view kind, std::string_view address, const std::string& file, std::string_view bytes);
  const engine::AssetIndex& Index() const { return m_index; }
  bool Has(std::string_view kind, std::string_view address) const { return m_index.Find(kind, address) != nullptr; }

  // For slow work: what `make` gave in an earlier build for the same `inputs`, or else its result now. Put a version
  // among the inputs, and raise it when the code behind `make` changes.
  std::string Cached(std::string_view inputs, const std::function<std::string()>& make);

  // Reads "file: reason", or "file:12: reason" when the line is known.
  void Error(const std::filesystem::path& source, int line, std::string_view reason);
  void Error(const std::filesystem::path& source, std::string_view reason) { Error(source, 0, reason); }
  const std::vector<std::string>& Errors() const { return m_errors; }

  // Writes the index, after which the output folder can be opened, and removes what earlier builds left.
  void Publish();

 private:
  std::filesystem::path m_sourceFolder;
  std::filesystem::path m_outputFolder;
  engine::AssetIndex m_index;
  std::set<std::filesystem::path> m_written;
  std::vector<std::string> m_errors;
};

}  // namespace emberwick::content
