/*
 * Keeps roles in memory by id, each with its file text and the time of its next automatic save.
 * Creating a role saves it at once, and reloading one saves its memory state first. Saves go
 * through SavePlayer, which skips unchanged roles and adds the saved name to the set that
 * IsNameTaken searches.
 */
#include "simserver/player/role_player_mgr.h"

#include "framework/core/log/klog.h"
#include "simserver/player/role_player.h"

namespace emberwick::simserver {
namespace {

constexpr double kAutoSaveSeconds = 120;

}  // namespace

SRolePlayerMgr::SRolePlayerMgr(ServerContext& context) : m_context(context), m_store(context.dataFolder) {}
SRolePlayerMgr::~SRolePlayerMgr() = default;

SRolePlayer& SRolePlayerMgr::CreatePlayer(int64_t accountId) {
  int64_t roleId = m_context.clock.NewUniqueId();
  // A clock that was set back hands out ids of earlier runs.
  while (m_store.HasPlayerDb(roleId)) ++roleId;
  SRolePlayer& player = Add(roleId, accountId);
  // Saved at once, so that the search above finds this id taken when the next role is made.
  SavePlayer(player);
  return player;
}

SRolePlayer* SRolePlayerMgr::GetPlayer(int64_t roleId) {
  const auto found = m_dicRolePlayer.find(roleId);
  return found == m_dicRolePlayer.end() ? nullptr : found->second.player.get();
}

SRolePlayer* SRolePlayerMgr::GetPlayerFromDB(int64_t roleId) {
  SRolePlayer* player = GetPlayer(roleId);
  // The file has to be current before it is read back, or the reload would undo unsaved changes.
  if (player) SavePlayer(*player);
  const auto record = m_store.LoadPlayerDb(roleId);
  if (!record) return player;
  if (!player) player = &Add(roleId, record->AccountId);
  player->LoadFromDB(*record);
  RoleFileText& text = m_dicRolePlayer.at(roleId).text;
  text.Update(*record);
  // What was just read counts as written, so the next save writes only if the role has changed.
  text.MarkWritten();
  return player;
}

void SRolePlayerMgr::Forget(int64_t roleId) { m_dicRolePlayer.erase(roleId); }

void SRolePlayerMgr::SavePlayer(const SRolePlayer& player) {
  Entry& entry = m_dicRolePlayer.at(player.Id());
  const DBPlayer record = player.GetDBData();
  if (!entry.text.Update(record)) return;
  m_store.SavePlayerText(record.RoleId, entry.text.Text());
  entry.text.MarkWritten();
  if (m_names) m_names->insert(record.RoleName);
}

void SRolePlayerMgr::AutoSave() {
  const double now = m_context.clock.GameTime();
  for (auto& [roleId, entry] : m_dicRolePlayer) {
    if (now < entry.nextAutoSave) continue;
    // A role added at 30 is due at 150; if this runs at 155, its next save is due at 275.
    entry.nextAutoSave = now + kAutoSaveSeconds;
    SavePlayer(*entry.player);
  }
}

bool SRolePlayerMgr::IsNameTaken(const std::string& name) {
  if (!m_names) {
    m_names.emplace();
    for (const int64_t roleId : m_store.SavedRoleIds()) {
      try {
        if (const auto record = m_store.LoadPlayerDb(roleId)) m_names->insert(record->RoleName);
      } catch (const std::exception& error) {
        // One damaged role must not keep everybody else from taking a name.
        framework::KLog::Error(error.what());
      }
    }
  }
  return m_names->contains(name);
}

SRolePlayer& SRolePlayerMgr::Add(int64_t roleId, int64_t accountId) {
  // An entry that already exists would have its role destroyed and replaced, so GetPlayerFromDB
  // calls this only when the role is not in memory.
  Entry& entry = m_dicRolePlayer[roleId];
  entry.player = std::make_unique<SRolePlayer>(m_context, roleId, accountId);
  entry.nextAutoSave = m_context.clock.GameTime() + kAutoSaveSeconds;
  return *entry.player;
}

}  // namespace emberwick::simserver
