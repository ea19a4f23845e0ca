// What an asset type looks like, and the simplest one.
#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace emberwick::engine {

class AssetCatalogue;

// One compiled file, on its way to becoming an asset.
struct AssetFile {
  std::string address;
  std::filesystem::path path;
  std::string bytes;
  // For assets that refer to other assets.
  AssetCatalogue& catalogue;
};

// An asset type names its kind in the catalogue and decodes itself, throwing when it cannot.
template <class T>
concept AssetType = requires(AssetFile& file) {
  { T::kKind } -> std::convertible_to<std::string_view>;
  { T::Decode(file) } -> std::convertible_to<std::shared_ptr<const T>>;
};

// Assets are shared and never change.
template <class T>
using AssetPtr = std::shared_ptr<const T>;

// Any file as it stands: JSON, CSV, a table's bytes.
struct TextAsset {
  static constexpr std::string_view kKind = "text";
  static AssetPtr<TextAsset> Decode(AssetFile& file) {
    return std::make_shared<TextAsset>(TextAsset{file.address, std::move(file.bytes)});
  }

  std::string name;
  std::string text;
};

}  // namespace emberwick::engine
