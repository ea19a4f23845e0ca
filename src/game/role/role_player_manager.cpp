/*
 * Takes the role through its life by running the matching feature step at each entry point, with
 * the hub's own work placed before or after it. It also answers how much of an item is held,
 * asking the features first, then the role's currencies, then the bag.
 */
#include "game/role/role_player_manager.h"

#include <utility>

#include "game/bag/item_manager.h"
#include "game/bag/package_manager.h"
#include "game/features/feature_registry.h"
#include "game/role/role_player_dispatcher.h"

namespace emberwick::game {

RolePlayerManager::RolePlayerManager()
    : m_dispatcher(std::make_unique<RolePlayerDispatcher>()),
      m_packageManager(std::make_unique<game::PackageManager>()) {}

// Defined here because the header only declares the two owned classes, and unique_ptr needs their
// full types to delete them.
RolePlayerManager::~RolePlayerManager() = default;

void RolePlayerManager::OnInit() {
  m_isStarted = true;
  Features().Run(Step::Init);
  TakeNameParts();
}

void RolePlayerManager::Update() { Features().Run(Step::Update); }

void RolePlayerManager::LoadDataFromNet(const IRoleData& data) {
  // The record is filled first, so features find the new role's values in their LoadRole step.
  m_roleData.LoadData(data);
  Features().Run(Step::LoadRole);
}

void RolePlayerManager::OnEnterGame() { Features().Run(Step::EnterGame); }

void RolePlayerManager::Logout() {
  Features().Run(Step::Logout);
  // The next entry overwrites the rest of the record, but it carries no energy.
  m_roleData.Energy = 0;
}

// The singleton's own end follows.
void RolePlayerManager::OnDispose() {
  // The flag is cleared as it is read, so a second call, or one without OnInit, runs no Dispose
  // step.
  if (std::exchange(m_isStarted, false)) Features().Run(Step::Dispose);
}

int64_t RolePlayerManager::GetPackageItemNumber(int32_t itemId) {
  // Presence decides, not the value: a feature that answers 0 ends the search.
  if (const std::optional<int64_t> count = Features().Count(itemId)) return *count;
  switch (itemId) {
    case ItemManager::ITEM_CURRENCY_TYPE_HERO_EXP_ID: return m_roleData.HeroExp;
    case ItemManager::ITEM_CURRENCY_TYPE_EXP_ID: return m_roleData.RoleExp;
    case ItemManager::ITEM_CURRENCY_TYPE_GOLD_ID: return m_roleData.GoldMoney;
    case ItemManager::ITEM_CURRENCY_TYPE_REALMONEY_ID: return m_roleData.RealMoney;
    case ItemManager::ITEM_CURRENCY_TYPE_ENRGY_ID: return m_roleData.Energy;
    default: return m_packageManager->GetItemNumber(itemId);
  }
}

}  // namespace emberwick::game
