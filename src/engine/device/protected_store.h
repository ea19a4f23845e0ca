// Secrets kept by name in a sealed file, whose random key lies in a second file that only its owner can read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/text_map.h"

namespace emberwick::engine {

class ProtectedStore {
 public:
  // An empty folder keeps everything in memory. A file that cannot be unsealed is reported and set aside.
  explicit ProtectedStore(std::filesystem::path folder);

  std::optional<std::string> Get(std::string_view name) const;
  // Both write through at once; false, after an error line, when that failed.
  bool Set(std::string_view name, std::string secret);
  bool Remove(std::string_view name);

 private:
  bool Write();

  std::filesystem::path m_folder;
  std::string m_key;  // Empty until there is something to seal.
  TextMap m_secrets;
  bool m_unsaved = false;
};

}  // namespace emberwick::engine
