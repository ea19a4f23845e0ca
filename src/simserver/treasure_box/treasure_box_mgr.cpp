/*
 * Opens treasure boxes for keys and pays a chain of rewards for the points that openings earn.
 * SActiveTreasureBoxMgr holds one role's state: its points, the reward now due and an open count
 * for each box. SActiveTreasureBoxManagerService keeps no state here; it checks a request, changes
 * the manager and the role's items, and builds the reply. Point changes made by the service go
 * through its SetPoint, which also pushes the new total to the client, whereas LoadData sets the
 * points silently.
 */
#include "simserver/treasure_box/treasure_box_mgr.h"

#include <algorithm>
#include <limits>

#include "framework/core/log/klog.h"
#include "protocol/legacy/card_pulls.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"
#include "simserver/request_errors.h"

namespace emberwick::simserver {
namespace {

using framework::KLog;

// The feature's own codes, which the client knows by number.
enum EOpenError : int32_t { kOpenCountBad = 1001, kOpenNoBox = 1002, kOpenTooFewKeys = 1003 };
// The numbers overlap with EOpenError, so a code means something only together with the reply that
// carries it.
enum ERewardError : int32_t { kRewardNoRow = 1001, kRewardTooFewPoints = 1002, kRewardNotCurrent = 1003 };

// Points are held as int32_t; sums and products are made in 64 bits and cut to this before they
// are narrowed.
constexpr int64_t kMostPoints = std::numeric_limits<int32_t>::max();

}  // namespace

SActiveTreasureBoxMgr::SActiveTreasureBoxMgr(SRolePlayer& player) : m_player(player), m_drops(player.Context()) {
  const auto rewards = player.Tables().TbActiveTreasureBoxReward().DataList();
  if (rewards.empty()) {
    // Content without boxes needs no rewards either.
    if (!player.Tables().TbActiveTreasureBox().DataList().empty()) KLog::Error("活跃宝箱 积分奖励配置为0");
  } else {
    // The chain starts at the table's first row, so the order of the rows matters.
    initId = rewards.front().Id;
  }
  // A role that was never saved starts where a loaded one does.
  PointRewardId = initId;
}

void SActiveTreasureBoxMgr::LoadData(const DBActiveTreasureBoxData& record) {
  Point = record.Point;
  // A record without a positive reward id starts at the beginning of the chain.
  PointRewardId = record.PointRewardId > 0 ? record.PointRewardId : initId;
  m_itemDic.clear();
  for (const DBActiveTreasureBox& saved : record.Items) {
    const config::CfgActiveTreasureBox* row = GetCfgItem(saved.Id);
    // A box that the table no longer has is dropped, and its count is therefore absent from the
    // next GetDBData.
    if (!row) continue;
    SActiveTreasureBoxItem item;
    item.InitWithCfg(*row);
    AddBoxItem(item);
    // AddBoxItem stores a copy, so the count is set on the stored item and not on the local one.
    // Should an id occur twice, the later count wins.
    GetItem(saved.Id)->SetOpenCount(saved.OpenCount);
  }
}

DBActiveTreasureBoxData SActiveTreasureBoxMgr::GetDBData() const {
  DBActiveTreasureBoxData record{.Point = Point, .PointRewardId = PointRewardId};
  // Only the id and the count are kept; LoadData rebuilds the rest of an item from its table row.
  for (const auto& [id, item] : m_itemDic) record.Items.push_back({.Id = id, .OpenCount = item.OpenCount});
  return record;
}

std::vector<const SActiveTreasureBoxItem*> SActiveTreasureBoxMgr::GetItemList() const {
  std::vector<const SActiveTreasureBoxItem*> items;
  // The pointers lead into m_itemDic and must not be kept across LoadData, which clears it.
  for (const auto& entry : m_itemDic) items.push_back(&entry.second);
  return items;
}

SActiveTreasureBoxItem* SActiveTreasureBoxMgr::GetItem(int32_t boxId) {
  const auto found = m_itemDic.find(boxId);
  return found == m_itemDic.end() ? nullptr : &found->second;
}

const config::CfgActiveTreasureBox* SActiveTreasureBoxMgr::GetCfgItem(int32_t boxId) const {
  return m_player.Tables().TbActiveTreasureBox().GetOrDefault(boxId);
}

bool SActiveTreasureBoxMgr::AddBoxItem(SActiveTreasureBoxItem item) {
  // An item that is already there stays untouched, count included, and the result is false.
  // OpenBox relies on this when it adds a box without looking for it first.
  return m_itemDic.try_emplace(item.Id(), item).second;
}

std::vector<SPropData> SActiveTreasureBoxMgr::GetDropItems(const SActiveTreasureBoxItem* item) const {
  return item ? m_drops.GetDropItems(item->GetDropId()) : std::vector<SPropData>{};
}

void SActiveTreasureBoxMgr::SetRewardId(int32_t rewardId) {
  if (!m_player.Tables().TbActiveTreasureBoxReward().GetOrDefault(rewardId)) {
    // An unknown id is logged and the current reward stays.
    return KLog::Error("SetRewardId Error, Not Found Id:{0}", rewardId);
  }
  PointRewardId = rewardId;
}

legacy::S2C_ActiveTreasureBoxInit SActiveTreasureBoxManagerService::InitRolePlayer(SRolePlayer& player) {
  const SActiveTreasureBoxMgr& boxes = TreasureBoxMgr(player);
  legacy::S2C_ActiveTreasureBoxInit reply;
  reply.set_point(boxes.Point);
  reply.set_pointrewardid(boxes.PointRewardId);
  for (const SActiveTreasureBoxItem* item : boxes.GetItemList()) {
    legacy::MsgActiveTreasureBoxItem& info = *reply.add_boxiteminfo();
    info.set_id(item->Id());
    info.set_alreadybuycount(item->OpenCount);
  }
  return reply;
}

legacy::S2C_ActiveTreasureBoxOpenBox SActiveTreasureBoxManagerService::OpenBox(SRolePlayer& player, int32_t boxId,
                                                                               int32_t openCount) {
  SActiveTreasureBoxMgr& boxes = TreasureBoxMgr(player);
  legacy::S2C_ActiveTreasureBoxOpenBox reply;
  const auto refuse = [&reply](int32_t error) {
    reply.set_error(error);
    return reply;
  };
  // All refusals come before the first change to keys or points, so a refused request costs the
  // role nothing.
  if (openCount <= 0) return refuse(kOpenCountBad);
  // No screen asks for more at once, and each opening is a roll of its own.
  if (openCount > SActiveTreasureBoxMgr::kMostOpensAtOnce) return refuse(kInvalidRequest);
  const config::CfgActiveTreasureBox* row = boxes.GetCfgItem(boxId);
  if (!row) return refuse(kOpenNoBox);

  SActiveTreasureBoxItem fresh;
  fresh.InitWithCfg(*row);
  // Adds the box on its first request and changes nothing later. This precedes the key check, so a
  // box refused for lack of keys is still listed, with a count of 0.
  boxes.AddBoxItem(fresh);
  SActiveTreasureBoxItem& item = *boxes.GetItem(boxId);

  const config::CfgNeedItem& key = item.NeedItem();
  // Multiplied in 64 bits: 10 openings at 3 keys need 30. The test below also refuses a need of
  // zero or less, and one too large for the int32_t that RemoveItem is given.
  const int64_t need = int64_t{openCount} * key.Num;
  if (need <= 0 || need > std::numeric_limits<int32_t>::max() || player.GetItemNumber(key.Id) < need) {
    return refuse(kOpenTooFewKeys);
  }
  player.RemoveItem(key.Id, static_cast<int32_t>(need));
  const int64_t points = int64_t{openCount} * item.Point();
  AddPoint(player, points);
  // One event covers the whole request, so ten openings arrive as a count of 10. Its points are
  // what this request earned, even where AddPoint cut the held total at the maximum.
  player.Report(progress::BoxOpened{
      .boxId = boxId, .count = openCount, .points = static_cast<int32_t>(std::min(points, kMostPoints))});
  KLog::Debug("{0} 成功开启宝箱，本次开启次数:{1}", "SActiveTreasureBoxManagerService", openCount);

  for (int32_t open = 0; open < openCount; ++open) {
    // Raised before the drop is chosen, so that GetDropId and IsMustDrop see this opening
    // included.
    ++item.OpenCount;
    // Used by the log line alone; GetDropItems asks the item for its drop id again.
    const int32_t dropId = item.GetDropId();
    const std::vector<SPropData> drops = boxes.GetDropItems(&item);
    // An empty drop is no refusal: the keys stay spent and the opening still counts.
    if (drops.empty()) KLog::Debug("活跃宝箱掉落库可能存在问题，为0, 宝箱配置Id:{0} 掉落Id:{1}", boxId, dropId);
    for (const SPropData& drop : drops) {
      player.AddItem(drop.id(), drop.number(), drop.binding());
      legacy::ItemInfo& info = *reply.add_itemlist();
      info.set_itemid(drop.id());
      info.set_count(drop.number());
      info.set_bind(drop.binding() ? 1 : 0);
    }
    // Starts the count again within the same request. If the must-drop fell on a count of 10, five
    // openings from 8 would run 9, 10, 1, 2, 3 and leave 3.
    if (item.IsMustDrop()) item.SetOpenCount(0);
  }
  return reply;
}

legacy::S2C_ActiveTreasureBoxPointReward SActiveTreasureBoxManagerService::GetPointReward(SRolePlayer& player,
                                                                                          int32_t pointId) {
  SActiveTreasureBoxMgr& boxes = TreasureBoxMgr(player);
  legacy::S2C_ActiveTreasureBoxPointReward reply;
  const auto* row = player.Tables().TbActiveTreasureBoxReward().GetOrDefault(pointId);
  // Tested before the row, so an unknown id is normally answered as not current. kRewardNoRow is
  // left for a current id that itself has no row.
  if (pointId != boxes.PointRewardId) {
    reply.set_error(kRewardNotCurrent);
  } else if (!row) {
    reply.set_error(kRewardNoRow);
  } else if (boxes.Point < row->NeedPoint) {
    reply.set_error(kRewardTooFewPoints);
  } else {
    // The price is subtracted and the rest kept: 130 points against a need of 100 leave 30 towards
    // the next reward.
    SetPoint(player, boxes.Point - row->NeedPoint);
    player.AddItem(row->RewardItem.Id, row->RewardItem.Num, row->RewardItem.Bind > 0);
    // At the end of the chain the last reward stays the one to claim.
    if (player.Tables().TbActiveTreasureBoxReward().GetOrDefault(row->NextId)) boxes.SetRewardId(row->NextId);
    // Names the reward that is due next, not the one just paid; at the end of the chain they are
    // the same, and claiming it again costs its points again.
    reply.set_rewardid(boxes.PointRewardId);
  }
  return reply;
}

void SActiveTreasureBoxManagerService::SetPoint(SRolePlayer& player, int32_t point) {
  TreasureBoxMgr(player).SetPoint(point);
  legacy::S2C_ActiveTreasureBoxPointUpdate update;
  update.set_point(point);
  player.Push(std::move(update));
}

void SActiveTreasureBoxManagerService::AddPoint(SRolePlayer& player, int64_t point) {
  // A negative amount lowers the points, but not below 0. At the top, 2147483600 + 100 becomes
  // 2147483647 instead of overflowing.
  const int64_t total = std::clamp(int64_t{TreasureBoxMgr(player).Point} + point, int64_t{0}, kMostPoints);
  SetPoint(player, static_cast<int32_t>(total));
}

}  // namespace emberwick::simserver

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBActiveTreasureBox, Id, OpenCount)
RECORD_FIELDS(DBActiveTreasureBoxData, Point, PointRewardId, Items)

namespace {

const ManagedRecord<DBActiveTreasureBoxData, SActiveTreasureBoxMgr> kSection({.key = "ActiveTreasureBoxData",
                                                                              .part = SavePart::Role,
                                                                              .place = 6});

}  // namespace

SActiveTreasureBoxMgr& TreasureBoxMgr(SRolePlayer& player) { return kSection.Of(player); }
const SActiveTreasureBoxMgr& TreasureBoxMgr(const SRolePlayer& player) { return kSection.Of(player); }

}  // namespace emberwick::simserver
