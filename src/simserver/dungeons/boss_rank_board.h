// The damage rank of the daily boss, shared by every role of the server: each role's best run of the current boss
// period, beside the rivals of the table, kept in one file of the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/generated/dungeons.h"
#include "config/generated/tables.h"

namespace emberwick::simserver::dungeons {

// One role's entry of the file; the field names are its keys.
struct BossRankEntry {
  int64_t RoleId = 0;
  std::string RoleName;
  int64_t Point = 0;
  // The first day of the boss period in which the point was made.
  int32_t PeriodDay = 0;
};

struct BossRankRow {
  int32_t rank = 0;
  int64_t roleId = 0;
  std::string roleName;
  int64_t point = 0;
};

class BossRankBoard {
 public:
  // Reads the file when it is first needed; a file that does not parse is reported then, and never written over.
  explicit BossRankBoard(std::filesystem::path file) : m_file(std::move(file)) {}

  // 0 without a run in the period.
  int64_t PointOf(int64_t roleId, int32_t periodDay);
  // Keeps the better of the role's point in the period and `point`, and writes the file when it changed.
  void Offer(int64_t roleId, const std::string& roleName, int32_t periodDay, int64_t point);
  // The roles with a point above 0 in the period, and the rivals, best first; ties keep the roles first.
  std::vector<BossRankRow> Rank(const config::Tables& tables, int32_t periodDay);

 private:
  std::vector<BossRankEntry>& Entries();
  void Save() const;

  std::filesystem::path m_file;
  std::optional<std::vector<BossRankEntry>> m_entries;
};

}  // namespace emberwick::simserver::dungeons
