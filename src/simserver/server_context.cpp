#include "simserver/server_context.h"

#include <fmt/format.h>

#include <stdexcept>

#include "config/generated/main_levels.h"
#include "engine/base/files.h"

namespace emberwick::simserver {

void ServerContent::Load(const std::filesystem::path& folder) {
  Tables.LoadFolder(folder / "tables");
  for (const auto& chapter : Tables.TbCfgMainLevelChapter().DataList()) {
    const std::filesystem::path file = folder / "json" / fmt::format("chapter_{}.json", chapter.Id);
    try {
      const auto text = files::Read(file);
      if (!text) throw std::runtime_error("it cannot be read");
      ChapterLayouts[chapter.Id] = config::ChapterLayout::Parse(*text);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("cannot load {}: {}", file.string(), error.what()));
    }
  }
}

}  // namespace emberwick::simserver
