// Reads and writes the account and role files of a data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "simserver/save/save_records.h"

namespace emberwick::simserver {

// Whether a name stays inside its folder and can be stored there.
bool IsPlainFileName(std::string_view name);

// A file is replaced whole or not at all. Loading gives nothing for a missing file, and throws, naming the file, for
// one that is empty or cannot be read or understood: nobody gets a blank record to save over it.
class ServerDataManager {
 public:
  explicit ServerDataManager(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  void SaveData(const DBAccount& account) const;
  std::optional<DBAccount> LoadData(std::string_view accountName) const;

  void SavePlayerDb(const DBPlayer& player) const;
  // The role's file text as ToJson gives it.
  void SavePlayerText(int64_t roleId, std::string_view text) const;
  std::optional<DBPlayer> LoadPlayerDb(int64_t roleId) const;
  bool HasPlayerDb(int64_t roleId) const;
  std::vector<int64_t> SavedRoleIds() const;

 private:
  std::filesystem::path AccountFile(std::string_view accountName) const;
  std::filesystem::path RoleFile(int64_t roleId) const;

  std::filesystem::path m_folder;
};

}  // namespace emberwick::simserver
