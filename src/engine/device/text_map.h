// Texts by name, and their stored form.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace emberwick::engine {

using TextMap = std::map<std::string, std::string, std::less<>>;

// A JSON object of strings.
std::string EncodeTextMap(const TextMap& texts);
std::optional<TextMap> DecodeTextMap(std::string_view json);

// Reports a file that cannot be read back and renames it, so that the next save does not overwrite it.
void SetAsideDamaged(const std::filesystem::path& file);

}  // namespace emberwick::engine
