// What every generated table and record has in common.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/table_set.h"
#include "engine/base/ordered_map.h"

namespace emberwick::config {

class ConfigRecord {
 public:
  // For logs: "{ Id:1,Name:x,}".
  virtual std::string ToString() const = 0;
  // A hash of the class's name and area.
  virtual int GetTypeId() const = 0;

  // Records name other rows by id and texts by key, so neither pass has anything to change.
  void Resolve(const TableRegistry&) {}
  void TranslateText(const Translator&) {}

 protected:
  ~ConfigRecord() = default;
};

// A key repeats within a table, or within a map of one of its records.
class DuplicateKeyError : public std::runtime_error {
 public:
  DuplicateKeyError(std::string_view container, int key);
};

class KeyNotFoundError : public std::out_of_range {
 public:
  KeyNotFoundError(std::string_view container, int key);
};

// Rows never move, so a pointer to one is good for as long as its table.
template <class Record, class Key>
class Table : public TableBase {
 public:
  static constexpr size_t kIndex = Record::kTableIndex;

  explicit Table(TableDataReader& reader) {
    // The count is not trusted with an allocation: the list grows as records prove to be there.
    for (int count = reader.ReadSize(); count > 0; --count) m_rows.emplace_back(reader);
    IndexRows();
  }
  explicit Table(std::vector<Record> rows) : m_rows(std::move(rows)) { IndexRows(); }
  Table(Table&&) noexcept = default;

  // The rows in file order.
  std::span<const Record> DataList() const { return m_dataList; }
  // The rows by key, also in file order.
  const OrderedMap<Key, const Record*>& DataMap() const { return m_dataMap; }

  const Record* GetOrDefault(Key key) const { return m_dataMap.ValueOr(key); }

  // For rows that must exist; throws KeyNotFoundError.
  const Record& Get(Key key) const {
    if (const Record* row = GetOrDefault(key)) return *row;
    throw KeyNotFoundError(Name(), key);
  }
  const Record& operator[](Key key) const { return Get(key); }

  // Empties DataList alone: every row is still found by its key.
  void ClearDataList() { m_dataList = {}; }

  void Resolve(const TableRegistry& tables) override {
    for (Record& row : m_rows) row.Resolve(tables);
  }
  void TranslateText(const Translator& translator) override {
    for (Record& row : m_rows) row.TranslateText(translator);
  }

 private:
  static std::string_view Name() { return TablesInLoadOrder()[kIndex].registrationName; }

  void IndexRows() {
    m_dataList = m_rows;
    for (const Record& row : m_rows) {
      if (!m_dataMap.try_emplace(row.RowKey(), &row).second) throw DuplicateKeyError(Name(), row.RowKey());
    }
  }

  std::vector<Record> m_rows;
  std::span<const Record> m_dataList;
  OrderedMap<Key, const Record*> m_dataMap;
};

}  // namespace emberwick::config
