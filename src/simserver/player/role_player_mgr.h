// The roles that are in memory, and their saving.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "simserver/save/server_data_manager.h"
#include "simserver/server_context.h"

namespace emberwick::simserver {

class SRolePlayer;

// Which role a connection plays is the host's to remember.
class SRolePlayerMgr {
 public:
  explicit SRolePlayerMgr(ServerContext& context);
  ~SRolePlayerMgr();

  // A new role, already on disk.
  SRolePlayer& CreatePlayer(int64_t accountId);
  SRolePlayer* GetPlayer(int64_t roleId);
  // Loads the role from its file, after saving what it had in memory; null without a file. A role that was in memory
  // keeps its address.
  SRolePlayer* GetPlayerFromDB(int64_t roleId);
  // Drops a role from memory without saving it.
  void Forget(int64_t roleId);

  // Writes only when the role differs from what was last written or read.
  void SavePlayer(const SRolePlayer& player);
  // Saves each role every two minutes of game time.
  void AutoSave();

  // Whether any saved role has this name.
  bool IsNameTaken(const std::string& name);

 private:
  struct Entry {
    std::unique_ptr<SRolePlayer> player;
    RoleFileText text;
    double nextAutoSave = 0;
  };

  SRolePlayer& Add(int64_t roleId, int64_t accountId);

  ServerContext& m_context;
  ServerDataManager m_store;
  std::map<int64_t, Entry> m_dicRolePlayer;
  std::optional<std::set<std::string>> m_names;  // Read from the files when first needed.
};

}  // namespace emberwick::simserver
