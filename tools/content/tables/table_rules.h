// Rules that the game relies on and that a schema annotation cannot express.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "config/generated/tables.h"

namespace emberwick::content {

// A rule reads the compiled tables as the game does, and reports against the row that breaks it. Since rules walk
// rows, and references into an empty table pass, a table is left alone until its feature gives it rows.
class TableRules {
 public:
  using Report = std::function<void(size_t table, int key, std::string_view field, std::string_view reason)>;

  TableRules(const config::Tables& tables, Report report) : m_tables(tables), m_report(std::move(report)) {}

  const config::Tables& Tables() const { return m_tables; }

  template <class Record>
  void Require(bool holds, const Record& row, std::string_view field, std::string_view reason) const {
    if (!holds) m_report(Record::kTableIndex, row.RowKey(), field, reason);
  }

  // `id`, taken from that field, must be a row of Tb. As with `ref=`, an id of 0 or less names nothing.
  template <class Tb, class Record>
  void RequireRef(int id, const Record& row, std::string_view field) const {
    if (id > 0 && Lacks<Tb>(id)) m_report(Record::kTableIndex, row.RowKey(), field, NoSuchRow(Tb::kIndex, id));
  }

  // Tb, once it has rows, must have this one.
  template <class Tb>
  void RequireRow(int id) const {
    if (Lacks<Tb>(id)) m_report(Tb::kIndex, id, "", "the game needs this row");
  }

  static std::string NoSuchRow(size_t table, int64_t id);

 private:
  template <class Tb>
  bool Lacks(int id) const {
    const Tb& table = m_tables.Get<Tb>();
    return !table.DataList().empty() && !table.GetOrDefault(id);
  }

  const config::Tables& m_tables;
  Report m_report;
};

// One for each file of rules/.
void CheckConstantRules(const TableRules& rules);
void CheckHeroRules(const TableRules& rules);
void CheckBattleRules(const TableRules& rules);
void CheckItemRules(const TableRules& rules);
void CheckProgressRules(const TableRules& rules);
void CheckGuideRules(const TableRules& rules);
void CheckDungeonRules(const TableRules& rules);
void CheckShopRules(const TableRules& rules);
void CheckBossRules(const TableRules& rules);

void CheckAllRules(const TableRules& rules);

}  // namespace emberwick::content
