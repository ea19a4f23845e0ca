// Secrets kept by name: in a keyring outside the data folder when there is one, or else in a sealed file whose random
// key lies in a second file that only its owner can read.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/keyring.h"
#include "engine/device/text_map.h"

namespace emberwick::engine {

class ProtectedStore {
 public:
  // An empty folder keeps everything in memory. A file that cannot be unsealed is reported and set aside. With a
  // keyring, what the sealed file held moves into it, and the file goes once it is empty.
  explicit ProtectedStore(std::filesystem::path folder, std::unique_ptr<Keyring> keyring = nullptr);

  std::optional<std::string> Get(std::string_view name) const;
  // Both write through at once; false, after an error line, when that failed.
  bool Set(std::string_view name, std::string secret);
  bool Remove(std::string_view name);

  bool UsesKeyring() const { return m_keyring != nullptr; }

 private:
  // True when the keyring took it; the sealed file then forgets it.
  bool MoveToKeyring(const std::string& name, const std::string& secret);
  bool Write();

  std::filesystem::path m_folder;
  std::unique_ptr<Keyring> m_keyring;
  // What the keyring has said so far, so that it is asked once about each name.
  mutable std::map<std::string, std::optional<std::string>, std::less<>> m_kept;
  std::string m_key;  // Empty until there is something to seal.
  TextMap m_secrets;  // Those of the sealed file.
  bool m_unsaved = false;
};

}  // namespace emberwick::engine
