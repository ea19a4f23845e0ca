/*
 * Holds a map of kinds, each a map from address to entry, and converts it to and from text of one
 * line per entry with tabs between kind, address, file and checksum. Both maps are sorted, so
 * equal contents give equal text whatever order they were added in.
 */
#include "engine/assets/asset_index.h"

#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace emberwick::engine {

std::optional<AssetIndex> AssetIndex::Read(const std::filesystem::path& folder) {
  const auto text = files::Read(folder / kFileName);
  if (!text) return std::nullopt;

  AssetIndex index;
  for (const std::string& line : Split(*text, '\n')) {
    if (line.empty()) continue;
    const auto columns = Split(line, '\t');
    const auto checksum = columns.size() == 4 ? ParseNumber<uint64_t>(columns[3]) : std::nullopt;
    // One malformed line rejects the whole index, so a caller gets the full list or nothing.
    if (!checksum) return std::nullopt;
    index.Add(columns[0], columns[1], {columns[2], *checksum});
  }
  return index;
}

std::string AssetIndex::ToText() const {
  std::string text;
  for (const auto& [kind, entries] : m_kinds) {
    for (const auto& [address, entry] : entries) {
      text += fmt::format("{}\t{}\t{}\t{}\n", kind, address, entry.file, entry.checksum);
    }
  }
  return text;
}

bool AssetIndex::Add(std::string_view kind, std::string_view address, Entry entry) {
  // A duplicate leaves the first entry untouched. Read ignores this result, so the earlier of two
  // lines wins.
  return m_kinds[std::string(kind)].try_emplace(std::string(address), std::move(entry)).second;
}

const AssetIndex::Entry* AssetIndex::Find(std::string_view kind, std::string_view address) const {
  const auto entries = m_kinds.find(kind);
  if (entries == m_kinds.end()) return nullptr;
  const auto entry = entries->second.find(address);
  // The pointer leads into the map and holds only as long as the index keeps that entry.
  return entry == entries->second.end() ? nullptr : &entry->second;
}

std::vector<std::string> AssetIndex::Addresses(std::string_view kind) const {
  std::vector<std::string> addresses;
  if (const auto entries = m_kinds.find(kind); entries != m_kinds.end()) {
    for (const auto& entry : entries->second) addresses.push_back(entry.first);
  }
  return addresses;
}

std::vector<std::string> AssetIndex::KindsOf(std::string_view address) const {
  std::vector<std::string> kinds;
  for (const auto& [kind, entries] : m_kinds) {
    if (entries.contains(address)) kinds.push_back(kind);
  }
  return kinds;
}

}  // namespace emberwick::engine
