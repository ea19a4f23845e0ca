/*
 * Keeps one entry per role in a file and ranks those of a boss period together with the table's
 * rivals. Entries loads the list into m_entries, which Save writes out, so Entries has to come
 * before Save.
 */
#include "simserver/dungeons/boss_rank_board.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/files.h"
#include "simserver/save/record_json.h"

namespace emberwick::simserver::dungeons {

RECORD_FIELDS(BossRankEntry, RoleId, RoleName, Point, PeriodDay)

namespace {

struct BossRankFile {
  std::vector<BossRankEntry> Entries;
};

RECORD_FIELDS(BossRankFile, Entries)

}  // namespace

std::vector<BossRankEntry>& BossRankBoard::Entries() {
  BossRankFile saved;
  if (const auto text = files::Read(m_file)) {
    try {
      record_json::FromText(*text, "the boss rank", saved);
    } catch (const std::exception& error) {
      // Thrown before m_entries is replaced and before Offer can reach Save, which leaves the
      // unreadable file as it is.
      throw std::runtime_error(fmt::format("{} cannot be read: {}", m_file.string(), error.what()));
    }
  }
  return m_entries.emplace(std::move(saved.Entries));
}

void BossRankBoard::Save() const { files::WriteAtomically(m_file, record_json::ToText(BossRankFile{*m_entries})); }

int64_t BossRankBoard::PointOf(int64_t roleId, int32_t periodDay) {
  for (const BossRankEntry& entry : Entries()) {
    if (entry.RoleId == roleId && entry.PeriodDay == periodDay) return entry.Point;
  }
  return 0;
}

void BossRankBoard::Offer(int64_t roleId, const std::string& roleName, int32_t periodDay, int64_t point) {
  std::vector<BossRankEntry>& entries = Entries();
  const auto own = std::ranges::find(entries, roleId, &BossRankEntry::RoleId);
  if (own == entries.end()) {
    entries.push_back({roleId, roleName, point, periodDay});
  } else if (own->PeriodDay != periodDay || own->Point < point || own->RoleName != roleName) {
    // Only a point of the same period can win over the new one. With 500 stored for day 10, an
    // offer of 300 for day 10 under a new name changes the name and keeps 500; the same offer for
    // day 15 stores 300.
    const bool keepsOld = own->PeriodDay == periodDay && own->Point >= point;
    *own = {roleId, roleName, keepsOld ? own->Point : point, periodDay};
  } else {
    return;
  }
  Save();
}

std::vector<BossRankRow> BossRankBoard::Rank(const config::Tables& tables, int32_t periodDay) {
  std::vector<BossRankRow> rows;
  for (const BossRankEntry& entry : Entries()) {
    if (entry.PeriodDay == periodDay && entry.Point > 0) rows.push_back({0, entry.RoleId, entry.RoleName, entry.Point});
  }
  for (const auto& rival : tables.TbDailyCopyMapBossRankSim().DataList()) {
    rows.push_back({0, rival.Id, rival.Name, rival.DailyCopymapBoss});
  }
  // Stable, so that roles, pushed before the rivals, stay ahead of them on equal points. Ranks are
  // then plain positions: two equal points still get different ranks.
  std::ranges::stable_sort(rows, std::ranges::greater{}, &BossRankRow::point);
  for (size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<int32_t>(i + 1);
  return rows;
}

}  // namespace emberwick::simserver::dungeons
