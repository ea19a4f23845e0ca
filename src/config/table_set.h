// Owns the loaded tables. The generated Tables class adds one getter for each.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/table_data_reader.h"
#include "engine/base/task.h"

namespace emberwick::config {

class TableBase;

// Loaded tables by registration name, such as "Hero.TbHeroBase".
using TableRegistry = std::map<std::string_view, const TableBase*>;
using Translator = std::function<std::string(std::string_view key, std::string_view text)>;
// Fetches the file of an address. Its bytes must stay until the next file is asked for.
using TableLoader = std::function<GameTask<TableDataReader>(std::string file)>;

class TableBase {
 public:
  virtual ~TableBase() = default;
  virtual void Resolve(const TableRegistry& tables) = 0;
  virtual void TranslateText(const Translator& translator) = 0;
};

struct TableInfo {
  std::string_view registrationName;
  std::string_view address;
  std::unique_ptr<TableBase> (*read)(TableDataReader& reader);
};

std::span<const TableInfo> TablesInLoadOrder();

class TableSet {
 public:
  TableSet();

  // Each of these loads every table in order and stops at the first error. Tables loaded before it stay.
  GameTask<> LoadAsync(TableLoader loader);
  void Load(const std::function<std::string(std::string_view address)>& readFile);
  void LoadFolder(const std::filesystem::path& folder);

  void TranslateText(const Translator& translator);

  template <class Tb>
  bool IsLoaded() const {
    return m_tables[Tb::kIndex] != nullptr;
  }

  // Throws std::logic_error if the table is not loaded.
  template <class Tb>
  const Tb& Get() const {
    return static_cast<const Tb&>(At(Tb::kIndex));
  }

  template <class Tb>
  Tb& Edit() {
    return static_cast<Tb&>(At(Tb::kIndex));
  }

  // Puts a hand-made table in place, for tests. Pointers into the one it replaces dangle.
  template <class Tb>
  void Set(Tb table) {
    m_tables[Tb::kIndex] = std::make_unique<Tb>(std::move(table));
  }

 private:
  TableBase& At(size_t index) const;
  void ResolveAll();

  std::vector<std::unique_ptr<TableBase>> m_tables;
};

}  // namespace emberwick::config
