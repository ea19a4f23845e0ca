/*
 * Applies new currency totals to the role: MoneyChange picks the field by currency type, and Store
 * writes it and raises that currency's event. Other values go through PropertyChange, which takes
 * the recharge count alone and raises no event.
 */
#include "game/role/role_data.h"

#include "engine/base/format.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::game {
namespace {

using framework::EGameEventEnum;

constexpr int32_t kRechargeCountProperty = 1001;

template <class Amount>
void Store(Amount& field, int64_t value, EGameEventEnum changed) {
  if (field == value) return;
  // Written before the event, so that handlers read the new total.
  field = static_cast<Amount>(value);
  framework::GameEventController::Instance().OnEvent(changed);
}

void ShowGemTip(int64_t before, int64_t after) {
  const bool gained = after > before;
  // Subtracted as unsigned, so that totals far apart cannot overflow int64. Going from 100 to 30
  // gives 70, shown with the cost text.
  const uint64_t difference = static_cast<uint64_t>(std::max(before, after)) - std::min(before, after);
  const char* key = gained ? "tips_m_change_get_gem" : "tips_m_change_cost_gem";
  ShowTipText(framework::Localize(key, difference));
}

}  // namespace

void RoleData::MoneyChange(int32_t type, int64_t value, int32_t) {
  switch (static_cast<ECurrency_Type>(type)) {
    // Bound and unbound gold are one balance on the client.
    case ECurrency_Type::Gold_Type:
    case ECurrency_Type::BindGold_Type: return Store(GoldMoney, value, EGameEventEnum::GoldMoneyChange);
    case ECurrency_Type::RealMoney_Type:
      // Comes before Store, which overwrites the old balance that the tip needs.
      if (value != RealMoney) ShowGemTip(RealMoney, value);
      return Store(RealMoney, value, EGameEventEnum::RealMoneyChange);
    case ECurrency_Type::RoleExp_Type: return Store(RoleExp, value, EGameEventEnum::RoleExpChange);
    case ECurrency_Type::HeroExp_Type: return Store(HeroExp, value, EGameEventEnum::HeroExpChange);
    case ECurrency_Type::Energy_Type: return Store(Energy, value, EGameEventEnum::EnergyChange);
  }
}

void RoleData::PropertyChange(int32_t type, int64_t value) {
  if (type == kRechargeCountProperty) RechargeCount = static_cast<int32_t>(value);
}

}  // namespace emberwick::game
