#include "game/bag/prop_data.h"

#include "config/configure_manager.h"
#include "framework/core/log/klog.h"
#include "protocol/live/items.h"

namespace emberwick::game {

PropData::PropData(int32_t propId, int32_t number, int32_t number0, bool binding) {
  Set(propId, number, number0, binding);
  if (!m_def) framework::KLog::Error("{0}道具不存在", propId);
}

PropData::PropData(const live::ItemInfo& info) : PropData(info.itemid(), info.count(), info.bind() > 0) {}

PropData::PropData(ItemPtr item) : m_def(item->Info), m_binding(item->IsBind), m_propId(item->ItemId) {
  m_prop = std::move(item);
}

void PropData::Set(int32_t propId, int32_t number, int32_t number0, bool binding) {
  Reset();
  m_def = config::ConfigureManager::CfgTable().TbItemBase().GetOrDefault(propId);
  if (m_def) m_prop = Item::Create(propId, number);
  m_number = number;
  m_number0 = number0;
  m_binding = binding;
  m_propId = propId;
}

void PropData::Reset() {
  // Releasing empties the record, so it is left alone while a copy, a cell or the package still has it.
  if (m_prop.use_count() == 1) m_prop->Release();
  m_prop = nullptr;
  m_def = nullptr;
  m_number = m_number0 = m_propId = 0;
}

}  // namespace emberwick::game
