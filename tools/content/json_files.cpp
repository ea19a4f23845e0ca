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

}  // namespace emberwick::content
