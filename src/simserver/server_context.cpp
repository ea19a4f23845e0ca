/*
 * Fills the server's content: the tables first, then the chapter maps and the level loot, and
 * separately the gift codes and notices that only the server has. Load must run before
 * LoadOwnFiles, which looks up each gift code reward in the items table and would refuse the first
 * one if the tables were still empty.
 */
#include "simserver/server_context.h"

#include <fmt/format.h>

#include <stdexcept>

#include "config/generated/items.h"
#include "config/generated/main_levels.h"
#include "engine/base/files.h"

namespace emberwick::simserver {

namespace {

// Throws, naming the file, when it cannot be read or understood.
template <class Record>
Record LoadJson(const std::filesystem::path& file) {
  try {
    const auto text = files::Read(file);
    if (!text) throw std::runtime_error("it cannot be read");
    return Record::Parse(*text);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("cannot load {}: {}", file.string(), error.what()));
  }
}

}  // namespace

void ServerContent::Load(const std::filesystem::path& folder) {
  Tables.LoadFolder(folder / "tables");
  for (const auto& chapter : Tables.TbCfgMainLevelChapter().DataList()) {
    // Each row of the chapter table needs its map: a chapter 3 without chapter_3.json stops the
    // load.
    ChapterLayouts[chapter.Id] =
        LoadJson<config::ChapterLayout>(folder / "json" / fmt::format("chapter_{}.json", chapter.Id));
  }
  LevelLoot = LoadJson<config::LevelLoot>(folder / "json" / fmt::format("{}.json", config::LevelLoot::kAddress));
}

void ServerContent::LoadOwnFiles(const std::filesystem::path& folder) {
  const std::filesystem::path codes = folder / "gift_codes.rows";
  // Without the file, an empty table replaces whatever an earlier call loaded.
  GiftCodes = std::filesystem::exists(codes) ? gift_codes::GiftCodeTable::Load(codes) : gift_codes::GiftCodeTable();
  for (const gift_codes::GiftCodeRow& row : GiftCodes.Rows()) {
    for (const gift_codes::GiftCodeReward& reward : row.Rewards) {
      if (!Tables.TbItemBase().GetOrDefault(reward.ItemId)) {
        throw std::runtime_error(fmt::format("cannot load {}: the code {} gives item {}, which the items table lacks",
                                             codes.string(), row.Code, reward.ItemId));
      }
    }
  }
  // Emptied before the early return, so that a second call keeps no old notices; emplace alone
  // would also leave the old text under a name it already holds.
  Notices.clear();
  const std::filesystem::path notices = folder / "notices";
  if (!std::filesystem::exists(notices)) return;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(notices, error)) {
    if (entry.path().extension() != ".json") continue;
    const auto text = files::Read(entry.path());
    if (!text) throw std::runtime_error(fmt::format("cannot load {}: it cannot be read", entry.path().string()));
    Notices.emplace(entry.path().filename().string(), *text);
  }
  // A folder that cannot be opened makes the loop run zero times, so that failure shows only here.
  if (error)
    throw std::runtime_error(fmt::format("cannot read {}: {}", (folder / "notices").string(), error.message()));
}

std::filesystem::path ServerContent::OwnFilesFolder() { return files::ProgramFolder().parent_path() / "server"; }

}  // namespace emberwick::simserver
