/*
 * Fills one slot for each entry of TablesInLoadOrder, so a table has the same index in both. Each
 * loader reads the tables one by one and resolves them only when all are there, since Resolve is
 * handed a registry of the whole set. LoadFolder is Load with a function that reads files.
 */
#include "config/table_set.h"

#include <stdexcept>

#include "engine/base/files.h"

namespace emberwick::config {

TableSet::TableSet() : m_tables(TablesInLoadOrder().size()) {}

GameTask<> TableSet::LoadAsync(TableLoader loader) {
  for (size_t index = 0; index < m_tables.size(); ++index) {
    const TableInfo& info = TablesInLoadOrder()[index];
    TableDataReader reader = co_await loader(std::string(info.address));
    // The table is read in full before the loader is asked for the next file, as TableLoader
    // requires. On a second load this destroys the earlier table, and pointers into it dangle.
    m_tables[index] = info.read(reader);
  }
  ResolveAll();
}

void TableSet::Load(const std::function<std::string(std::string_view address)>& readFile) {
  for (size_t index = 0; index < m_tables.size(); ++index) {
    const TableInfo& info = TablesInLoadOrder()[index];
    // Needs a name of its own, because the reader only views the bytes.
    const std::string bytes = readFile(info.address);
    TableDataReader reader(bytes);
    m_tables[index] = info.read(reader);
  }
  ResolveAll();
}

void TableSet::LoadFolder(const std::filesystem::path& folder) {
  Load([&](std::string_view address) {
    const std::filesystem::path path = folder / (std::string(address) + ".bytes");
    auto bytes = files::Read(path);
    if (!bytes) throw std::runtime_error("Cannot read the config table " + path.string());
    return *std::move(bytes);
  });
}

void TableSet::TranslateText(const Translator& translator) {
  // A missing table makes At throw, after the tables before it have been translated.
  for (size_t index = 0; index < m_tables.size(); ++index) At(index).TranslateText(translator);
}

// Const, yet it hands out a mutable table, since unique_ptr does not pass constness on; Get adds
// it back.
TableBase& TableSet::At(size_t index) const {
  if (m_tables[index]) return *m_tables[index];
  throw std::logic_error(std::string(TablesInLoadOrder()[index].registrationName) + " is not loaded");
}

void TableSet::ResolveAll() {
  TableRegistry registry;
  for (size_t index = 0; index < m_tables.size(); ++index) {
    registry.emplace(TablesInLoadOrder()[index].registrationName, m_tables[index].get());
  }
  // A second pass, so that a table can find one loaded after it. No slot is null here, because a
  // failed load throws before this call. The registry lasts only for this call.
  for (const auto& table : m_tables) table->Resolve(registry);
}

}  // namespace emberwick::config
