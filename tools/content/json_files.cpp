/*
 * Parses each JSON source and ships it without its whitespace, the ordered type keeping keys as
 * they were written, while CSV goes out unchanged. Both are listed as text assets by stem, so a
 * .json and a .csv with the same stem clash in Emit.
 */
#include "content/json_files.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset.h"

namespace emberwick::content {

void CopyJsonFiles(ContentBuild& build) {
  build.ForEach(".json", [&](const Source& source) {
    const std::string compact = nlohmann::ordered_json::parse(source.text).dump();
    build.Emit(engine::TextAsset::kKind, source.Stem(), "json/" + source.Stem() + ".json", compact);
  });
}

void CopyCsvFiles(ContentBuild& build) {
  build.ForEach(".csv", [&](const Source& source) {
    build.Emit(engine::TextAsset::kKind, source.Stem(), "csv/" + source.Stem() + ".csv", source.text);
  });
}

}  // namespace emberwick::content
