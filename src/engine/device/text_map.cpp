#include "engine/device/text_map.h"

#include <nlohmann/json.hpp>

#include "engine/base/console.h"

namespace emberwick::engine {

std::string EncodeTextMap(const TextMap& texts) {
  return nlohmann::json(texts).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<TextMap> DecodeTextMap(std::string_view json) {
  try {
    return nlohmann::json::parse(json).get<TextMap>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

void SetAsideDamaged(const std::filesystem::path& file) {
  const std::string keptAs = file.string() + ".damaged";
  console::Error(file.string() + " is damaged; keeping it as " + keptAs);
  console::Guard("cannot set the file aside", [&] { std::filesystem::rename(file, keptAs); });
}

}  // namespace emberwick::engine
