// Any bytes must either load as a table or fail with one of the two errors of a damaged file.
#include <cstddef>
#include <cstdint>

#include "config/table.h"

// The first byte picks the table; the rest is its file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace config = emberwick::config;
  if (size == 0) return 0;
  const auto tables = config::TablesInLoadOrder();
  config::TableDataReader reader(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  try {
    tables[data[0] % tables.size()].read(reader);
  } catch (const config::TableFormatError&) {
  } catch (const config::DuplicateKeyError&) {
  }
  return 0;
}
