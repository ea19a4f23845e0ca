/*
 * Links item ids to their table rows, for stacks and for reward entries, and tolerates ids that
 * have none.
 */
#include "simserver/items/item.h"

#include "framework/core/log/klog.h"

namespace emberwick::simserver {

SItem::SItem(const config::Tables& tables, int64_t id, int32_t itemId, int32_t count, bool isBind)
    : Id(id), ItemId(itemId), IsBind(isBind), Count(count), Info(tables.TbItemBase().GetOrDefault(itemId)) {}

SPropData::SPropData(const config::Tables& tables, int32_t propId, int32_t number, bool binding, int32_t number0)
    : m_number(number), m_number0(number0), m_binding(binding), m_propId(propId) {
  // A temporary stack with id 0 does the lookup and is kept only if its row exists. Otherwise
  // m_prop stays empty and def() returns null.
  if (const SItem item(tables, 0, propId, number, binding); item.Info) {
    m_prop = item;
  } else {
    framework::KLog::Error("{0}道具不存在", propId);
  }
}

std::vector<SPropData> SPropData::ListOf(const config::Tables& tables, std::span<const config::CfgNeedItem> items) {
  std::vector<SPropData> list;
  // Unknown ids still get an entry, so the list is as long as its input.
  for (const auto& item : items) list.emplace_back(tables, item.Id, item.Num, item.Bind > 0);
  return list;
}

}  // namespace emberwick::simserver
