// Small texts kept by key between runs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/device/text_map.h"

namespace emberwick::engine {

class Preferences {
 public:
  // An empty path keeps everything in memory. A file that does not parse is reported and set aside.
  explicit Preferences(std::filesystem::path file);
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
  ~Preferences() { Commit(); }

  bool HasKey(std::string_view key) const { return m_values.contains(key); }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetString(std::string_view key, std::string value);
  void DeleteKey(std::string_view key);

  // Replaces the file in one step if anything changed. A failure is logged, and tried again at the next commit.
  bool Commit();

 private:
  std::filesystem::path m_file;
  TextMap m_values;
  bool m_changed = false;
};

}  // namespace emberwick::engine
