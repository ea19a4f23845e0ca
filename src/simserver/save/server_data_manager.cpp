/*
 * Maps account names and role ids to JSON files under the data folder and moves records to and
 * from them. Both ways of saving a role end in SavePlayerText, and both loads share one template,
 * which turns a missing file into an empty result and a failure into an exception. Account names
 * are checked before they become part of a path, while role ids are plain numbers.
 */
#include "simserver/save/server_data_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace emberwick::simserver {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRoleFolder = "RoleData";

template <class Record>
std::optional<Record> Load(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  try {
    const auto text = files::Read(file);
    if (!text) throw std::runtime_error("it cannot be read");
    // A record is never empty, so an empty file is one whose writing went wrong: it must not pass for a new account.
    if (text->empty()) throw std::runtime_error("it is empty");
    Record record;
    FromJson(*text, record);
    return record;
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("cannot load {}: {}", file.string(), error.what()));
  }
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  // File systems allow 255 bytes, and the extensions need some.
  constexpr size_t kMaxBytes = 200;
  // Unsigned, because with a signed char the bytes of UTF-8 letters would be negative, count as
  // below the space and be refused.
  const auto isUnfit = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
  return !name.empty() && name.size() <= kMaxBytes && name != "." && name != ".." &&
         std::ranges::none_of(name, isUnfit);
}

void ServerDataManager::SaveData(const DBAccount& account) const {
  files::WriteAtomically(AccountFile(account.AccountName), ToJson(account), files::Access::OwnerOnly);
}

std::optional<DBAccount> ServerDataManager::LoadData(std::string_view accountName) const {
  return Load<DBAccount>(AccountFile(accountName));
}

void ServerDataManager::SavePlayerDb(const DBPlayer& player) const { SavePlayerText(player.RoleId, ToJson(player)); }

void ServerDataManager::SavePlayerText(int64_t roleId, std::string_view text) const {
  files::WriteAtomically(RoleFile(roleId), text);
}

std::optional<DBPlayer> ServerDataManager::LoadPlayerDb(int64_t roleId) const {
  return Load<DBPlayer>(RoleFile(roleId));
}

// Tells only that the file is there: LoadPlayerDb can still throw for it.
bool ServerDataManager::HasPlayerDb(int64_t roleId) const { return fs::exists(RoleFile(roleId)); }

std::vector<int64_t> ServerDataManager::SavedRoleIds() const {
  std::vector<int64_t> ids;
  // With an error code, a missing folder gives an empty range instead of an exception.
  std::error_code noFolderYet;
  for (const auto& entry : fs::directory_iterator(m_folder / kRoleFolder, noFolderYet)) {
    const auto id = ParseNumber<int64_t>(entry.path().stem().string());
    // The path must be the one that the id is saved under: a file 007.json that parses as 7 is
    // skipped, because role 7 is saved in 7.json.
    if (id && entry.path() == RoleFile(*id)) ids.push_back(*id);
  }
  return ids;
}

fs::path ServerDataManager::AccountFile(std::string_view accountName) const {
  // Loading passes here too, so an unfit name throws, while an unknown account gives an empty
  // result.
  if (!IsPlainFileName(accountName)) throw std::invalid_argument("an account name must be a plain file name");
  return m_folder / "Account" / fmt::format("{}.json", accountName);
}

fs::path ServerDataManager::RoleFile(int64_t roleId) const {
  return m_folder / kRoleFolder / fmt::format("{}.json", roleId);
}

}  // namespace emberwick::simserver
