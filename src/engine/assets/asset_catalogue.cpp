/*
 * Turns an address and a type into one shared, decoded asset. Fetch answers from the loaded map,
 * or has ReadFile look up the index entry and check the bytes before the type's decoder gets them.
 * A standard exception from either step leaves as an AssetError, which Require lets through and
 * Load logs. Deferred completions wait in a queue until DeliverCompletions runs them.
 */
#include "engine/assets/asset_catalogue.h"

#include <fmt/format.h>

#include "engine/base/console.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace emberwick::engine {

std::filesystem::path AssetCatalogue::DefaultFolder() { return files::ProgramFolder().parent_path() / "content"; }

bool AssetCatalogue::Open(const std::filesystem::path& folder) {
  auto index = AssetIndex::Read(folder);
  // A failed read leaves the folder and index that were open before in place. Assets already
  // loaded survive either way, until Clear.
  if (index) Open(folder, std::move(*index));
  return index.has_value();
}

void AssetCatalogue::Open(const std::filesystem::path& folder, AssetIndex index) {
  m_folder = folder;
  m_index = std::move(index);
}

void AssetCatalogue::DeliverCompletions() {
  while (!m_completions.empty()) {
    const auto completion = std::move(m_completions.front());
    // Popped before it runs, because a completion may push onto the same queue.
    m_completions.pop_front();
    console::Guard("load completion", completion);
  }
}

void AssetCatalogue::Clear() {
  // Dropping a completion unwinds its awaiter, which may queue another.
  while (!m_completions.empty()) std::exchange(m_completions, {});
  m_loaded.clear();
}

std::shared_ptr<const void> AssetCatalogue::Fetch(std::type_index type, std::string_view kind, std::string_view address,
                                                  Decoder decode) {
  if (const auto known = m_loaded.find(KeyView{address, type}); known != m_loaded.end()) {
    // A null entry means its decoder is still running further up the stack: if A needs B and B
    // needs A, the second request for A throws here instead of recursing without end.
    if (known->second) return known->second;
    throw AssetError(fmt::format("{} \"{}\" refers to itself", kind, address));
  }
  // Decoding may load more, which moves the map's iterators but not its entries.
  std::shared_ptr<const void>& slot = m_loaded.try_emplace(Key{std::string(address), type}).first->second;

  try {
    AssetFile file = ReadFile(kind, address);
    slot = decode(file);
    if (!slot) throw std::runtime_error("it cannot be decoded");
    return slot;
  } catch (const std::exception& error) {
    // The null entry has to go, or the next request would be told that the asset refers to itself.
    m_loaded.erase(Key{std::string(address), type});
    throw AssetError(fmt::format("cannot load {} \"{}\": {}", kind, address, error.what()));
  }
}

AssetFile AssetCatalogue::ReadFile(std::string_view kind, std::string_view address) {
  const AssetIndex::Entry* entry = m_index.Find(kind, address);
  if (!entry) {
    const auto kinds = m_index.KindsOf(address);
    throw std::runtime_error(kinds.empty() ? "there is no such asset" : "it is of kind " + Join(kinds, " and "));
  }
  const auto path = m_folder / entry->file;
  auto bytes = files::Read(path);
  if (!bytes) throw std::runtime_error(entry->file + " is missing");
  if (files::Checksum(*bytes) != entry->checksum) throw std::runtime_error(entry->file + " is damaged");
  return {std::string(address), path, std::move(*bytes), *this};
}

void AssetCatalogue::Report(const AssetError& error) { console::Error(error.what()); }

}  // namespace emberwick::engine
