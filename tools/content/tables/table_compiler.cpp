/*
 * Compiles row sources into the bytes of each table and collects what is wrong with them.
 * CompileTables reads, encodes and checks the fields, and last loads its own bytes back, so that
 * the rules see the tables in their compiled form.
 */
#include "content/tables/table_compiler.h"

#include <fmt/core.h>

#include "content/tables/table_rules.h"

namespace emberwick::content {
namespace {

std::string Encode(const TableRows& table) {
  TableDataWriter writer;
  // Only the row count and the values are written, no field names, so a reader must know the
  // schema's field order.
  writer.WriteSize(table.rows.size());
  for (const auto& [key, row] : table.rows) {
    for (size_t i = 0; i < row.values.size(); ++i) {
      WriteFieldValue(writer, *table.schema->fields[i].type, row.values[i]);
    }
  }
  return writer.Bytes();
}

void CheckRules(const std::vector<TableRows>& sources, CompiledTables& compiled) {
  config::Tables tables;
  tables.Load([&](std::string_view address) { return compiled.files.find(address)->second; });
  CheckAllRules(TableRules(tables, [&](size_t table, int key, std::string_view field, std::string_view reason) {
    const auto& rows = sources[table].rows;
    if (const TableRow* row = rows.Find(key)) {
      compiled.problems.push_back(row->About(field, reason));
    } else {
      // RequireRow can report a key that has no row. It does so only for a table with rows, so
      // there is a first one to lend its path.
      compiled.problems.push_back({rows.begin()->second.path, 0, fmt::format("row {}: {}", key, reason)});
    }
  }));
}

}  // namespace

// Each stage takes for granted what the one before it checked, so that a mistake is reported once.
CompiledTables CompileTables(const std::vector<Source>& sources) {
  CompiledTables compiled;
  const std::vector<TableRows> tables = ReadTableRows(sources, compiled.problems);
  if (!compiled.problems.empty()) return compiled;

  for (const TableRows& table : tables) compiled.files.emplace(table.schema->address, Encode(table));
  compiled.named = CheckFields(tables, compiled.problems);
  if (compiled.problems.empty()) CheckRules(tables, compiled);
  return compiled;
}

}  // namespace emberwick::content
