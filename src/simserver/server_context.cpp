#include "simserver/server_context.h"

#include <fmt/format.h>

#include <stdexcept>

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
    ChapterLayouts[chapter.Id] =
        LoadJson<config::ChapterLayout>(folder / "json" / fmt::format("chapter_{}.json", chapter.Id));
  }
  LevelLoot = LoadJson<config::LevelLoot>(folder / "json" / fmt::format("{}.json", config::LevelLoot::kAddress));
}

}  // namespace emberwick::simserver
