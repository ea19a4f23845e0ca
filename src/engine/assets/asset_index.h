// The list of compiled assets, which the content compiler writes and the catalogue reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace emberwick::engine {

class AssetIndex {
 public:
  struct Entry {
    // Relative to the content folder.
    std::string file;
    uint64_t checksum = 0;
  };

  static constexpr std::string_view kFileName = "catalogue.txt";

  // Nothing when the folder has no readable index.
  static std::optional<AssetIndex> Read(const std::filesystem::path& folder);
  std::string ToText() const;

  // False when that kind already has the address.
  bool Add(std::string_view kind, std::string_view address, Entry entry);
  const Entry* Find(std::string_view kind, std::string_view address) const;
  std::vector<std::string> Addresses(std::string_view kind) const;
  std::vector<std::string> KindsOf(std::string_view address) const;

 private:
  template <class Value>
  using ByName = std::map<std::string, Value, std::less<>>;

  ByName<ByName<Entry>> m_kinds;
};

}  // namespace emberwick::engine
