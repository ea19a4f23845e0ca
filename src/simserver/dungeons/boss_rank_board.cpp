#include "simserver/dungeons/boss_rank_board.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/files.h"

namespace emberwick::simserver::dungeons {

std::vector<BossRankEntry>& BossRankBoard::Entries() {
  if (m_entries) return *m_entries;
  std::vector<BossRankEntry> entries;
  if (const auto text = files::Read(m_file)) {
    try {
      const nlohmann::json saved = nlohmann::json::parse(*text);
      for (const auto& entry : saved.at("Entries")) {
        entries.push_back({.roleId = entry.at("RoleId").get<int64_t>(),
                           .roleName = entry.at("RoleName").get<std::string>(),
                           .point = entry.at("Point").get<int64_t>(),
                           .periodDay = entry.at("PeriodDay").get<int32_t>()});
      }
    } catch (const nlohmann::json::exception& error) {
      throw std::runtime_error(fmt::format("{} cannot be read: {}", m_file.string(), error.what()));
    }
  }
  return m_entries.emplace(std::move(entries));
}

void BossRankBoard::Save() const {
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (const BossRankEntry& entry : *m_entries) {
    entries.push_back({{"RoleId", entry.roleId},
                       {"RoleName", entry.roleName},
                       {"Point", entry.point},
                       {"PeriodDay", entry.periodDay}});
  }
  files::WriteAtomically(m_file, nlohmann::ordered_json{{"Entries", entries}}.dump());
}

int64_t BossRankBoard::PointOf(int64_t roleId, int32_t periodDay) {
  for (const BossRankEntry& entry : Entries()) {
    if (entry.roleId == roleId && entry.periodDay == periodDay) return entry.point;
  }
  return 0;
}

void BossRankBoard::Offer(int64_t roleId, const std::string& roleName, int32_t periodDay, int64_t point) {
  std::vector<BossRankEntry>& entries = Entries();
  const auto own = std::ranges::find(entries, roleId, &BossRankEntry::roleId);
  if (own == entries.end()) {
    entries.push_back({roleId, roleName, point, periodDay});
  } else if (own->periodDay != periodDay || own->point < point || own->roleName != roleName) {
    const bool keepsOld = own->periodDay == periodDay && own->point >= point;
    *own = {roleId, roleName, keepsOld ? own->point : point, periodDay};
  } else {
    return;
  }
  Save();
}

std::vector<BossRankRow> BossRankBoard::Rank(const config::Tables& tables, int32_t periodDay) {
  std::vector<BossRankRow> rows;
  for (const BossRankEntry& entry : Entries()) {
    if (entry.periodDay == periodDay && entry.point > 0) rows.push_back({0, entry.roleId, entry.roleName, entry.point});
  }
  for (const auto& rival : tables.TbDailyCopyMapBossRankSim().DataList()) {
    rows.push_back({0, rival.Id, rival.Name, rival.DailyCopymapBoss});
  }
  std::ranges::stable_sort(rows, std::ranges::greater{}, &BossRankRow::point);
  for (size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<int32_t>(i + 1);
  return rows;
}

}  // namespace emberwick::simserver::dungeons
