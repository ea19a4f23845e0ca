#include "simserver/player/role_player.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "framework/core/log/klog.h"
#include "protocol/legacy/items.h"
#include "protocol/legacy/login.h"
#include "simserver/dungeons/dungeons.h"
#include "simserver/passport/passport_board.h"

namespace emberwick::simserver {
namespace {

enum ECurrency_Type { Gold_Type = 0, RealMoney_Type = 2, RoleExp_Type = 3, HeroExp_Type = 4, Energy_Type = 5 };

// -1, which every setter ignores, when the sum does not fit.
int64_t Sum(int64_t held, int64_t amount) {
  int64_t total = 0;
  return __builtin_add_overflow(held, amount, &total) ? -1 : total;
}

template <class Counter>
void SetCurrency(SRolePlayer& player, Counter& counter, ECurrency_Type type, int64_t total) {
  if (total < 0 || total > std::numeric_limits<Counter>::max()) return;
  counter = static_cast<Counter>(total);
  legacy::S2C_CurrencyChange change;
  change.set_currency_type(type);
  change.set_currency_value(total);
  player.Push(change);
}

template <class Message>
void PushStack(SRolePlayer& player, const SItem& stack) {
  Message message;
  FillItemInfo(stack, *message.mutable_iteminfo());
  player.Push(std::move(message));
}

}  // namespace

void SRoleData::LoadData(const DBPlayer& record) {
  Level = record.RoleLevel;
  Name = record.RoleName;
  RealMoney = record.RealMoney;
  GoldMoney = record.GoldMoney;
  RoleExp = record.RoleExp;
  HeroExp = record.HeroExp;
  SceneGuide = record.SceneGuide;
  CreateTime = record.CreateTime;
}

SRolePlayer::SRolePlayer(ServerContext& context, int64_t roleId, int64_t accountId)
    : m_context(context),
      m_heroMgr(*this),
      m_levelMgr(*this),
      m_packageMgr(context.Tables()),
      m_offlineRewardMgr(*this),
      m_guideMgr(*this),
      m_treasureBoxMgr(*this),
      m_questMgr(*this),
      m_pullCardMgr(*this) {
  m_roleData.RoleId = roleId;
  m_roleData.AccountId = accountId;
}

SRolePlayer::~SRolePlayer() = default;

void SRolePlayer::LoadFromDB(const DBPlayer& record) {
  m_kept = record;
  m_outbox.clear();
  m_roleData.Energy = 0;
  m_roleData.LoadData(record);
  m_heroMgr.LoadData(record.HeroData);
  m_levelMgr.LoadData(record.MainLevelData);
  m_packageMgr.LoadData(record.PackageData);
  m_offlineRewardMgr.LoadData(record.OfflineRewardData);
  m_guideMgr.LoadData(record.GuideData);
  m_treasureBoxMgr.LoadData(record.ActiveTreasureBoxData);
  m_payRechargeMgr.LoadData(record.Pay);
  m_questMgr.LoadData(record.QuestData);
  m_pullCardMgr.LoadData(record.PullCardData);
  m_context.saves.Load(*this, record);
}

DBPlayer SRolePlayer::GetDBData() const {
  DBPlayer record = m_kept;
  record.AccountId = m_roleData.AccountId;
  record.RoleId = m_roleData.RoleId;
  record.RoleName = m_roleData.Name;
  record.RoleLevel = m_roleData.Level;
  record.CreateTime = m_roleData.CreateTime;
  record.RealMoney = m_roleData.RealMoney;
  record.GoldMoney = m_roleData.GoldMoney;
  record.ServerId = 0;
  record.RoleExp = m_roleData.RoleExp;
  record.HeroExp = m_roleData.HeroExp;
  record.SceneGuide = m_roleData.SceneGuide;
  record.HeroData = m_heroMgr.GetDBData();
  record.MainLevelData = m_levelMgr.GetDBData();
  record.PackageData = m_packageMgr.GetDBData();
  record.OfflineRewardData = m_offlineRewardMgr.GetDBData();
  record.GuideData = m_guideMgr.GetDBData();
  record.ActiveTreasureBoxData = m_treasureBoxMgr.GetDBData();
  record.Pay = m_payRechargeMgr.GetDBData();
  record.QuestData = m_questMgr.GetDBData();
  record.PullCardData = m_pullCardMgr.GetDBData();
  m_context.saves.Store(*this, record);
  return record;
}

void SRolePlayer::CreateTime(std::string name) {
  SetName(std::move(name));
  m_roleData.CreateTime = (m_context.clock.LocalTicks() - Clock::kUnixEpochTicks) / Clock::kTicksPerSecond;
}

void SRolePlayer::SetGoldMoney(int64_t total) { SetCurrency(*this, m_roleData.GoldMoney, Gold_Type, total); }
void SRolePlayer::SetRealMoney(int64_t total) { SetCurrency(*this, m_roleData.RealMoney, RealMoney_Type, total); }
void SRolePlayer::SetRoleExp(int64_t total) { SetCurrency(*this, m_roleData.RoleExp, RoleExp_Type, total); }
void SRolePlayer::SetHeroExp(int64_t total) { SetCurrency(*this, m_roleData.HeroExp, HeroExp_Type, total); }
void SRolePlayer::SetEnergy(int64_t total) { SetCurrency(*this, m_roleData.Energy, Energy_Type, total); }

void SRolePlayer::AddGoldMoney(int64_t amount) { SetGoldMoney(Sum(m_roleData.GoldMoney, amount)); }
void SRolePlayer::AddRealMoney(int64_t amount) { SetRealMoney(Sum(m_roleData.RealMoney, amount)); }
void SRolePlayer::AddRoleExp(int64_t amount) { SetRoleExp(Sum(m_roleData.RoleExp, amount)); }
void SRolePlayer::AddHeroExp(int64_t amount) { SetHeroExp(Sum(m_roleData.HeroExp, amount)); }
void SRolePlayer::AddEnergy(int64_t amount) { SetEnergy(Sum(m_roleData.Energy, amount)); }

int64_t SRolePlayer::GetItemNumber(int32_t itemId) const {
  switch (itemId) {
    case SItemManager::ITEM_CURRENCY_TYPE_GOLD_ID: return m_roleData.GoldMoney;
    case SItemManager::ITEM_CURRENCY_TYPE_REALMONEY_ID: return m_roleData.RealMoney;
    case SItemManager::ITEM_CURRENCY_TYPE_EXP_ID: return m_roleData.RoleExp;
    case SItemManager::ITEM_CURRENCY_TYPE_HERO_EXP_ID: return m_roleData.HeroExp;
    case SItemManager::ITEM_CURRENCY_TYPE_ENRGY_ID: return m_roleData.Energy;
  }
  if (IsPackageItem(itemId)) return m_packageMgr.GetItemNumber(itemId);
  const auto counter = std::ranges::find(m_kept.Live.Counters, itemId, &DBCounter::ItemId);
  return counter == m_kept.Live.Counters.end() ? 0 : counter->Count;
}

bool SRolePlayer::IsPackageItem(int32_t itemId) const {
  return std::ranges::count(SItemManager::kCurrencyIds, itemId) == 0 &&
         std::ranges::count(m_context.counterItems, itemId) == 0;
}

void SRolePlayer::AddItem(int32_t itemCfgId, int32_t count, bool isBind) {
  if (!IsPackageItem(itemCfgId)) return AddToCounter(itemCfgId, count);
  const auto* row = Tables().TbItemBase().GetOrDefault(itemCfgId);

  // Only the first stack with room is topped up; the rest opens new stacks.
  if (SItem* open = m_packageMgr.GetItem(itemCfgId, true); open && count > 0) {
    const int32_t fitting = std::clamp(open->MaxOverlap() - open->Count, 0, count);
    if (fitting > 0) SetStackCount(*open, open->Count + fitting);
    count -= fitting;
  } else if (!row) {
    return;
  }
  const int32_t cap = row ? std::max(row->OverlapMax, 1) : 1;
  for (; count > 0; count -= cap) {
    if (m_packageMgr.IsFull()) {
      return framework::KLog::Warning("The package of role {0} is full: {1} of item {2} are not added", Id(), count,
                                      itemCfgId);
    }
    const SItem& stack = m_packageMgr.AddItem(NewItemId(), itemCfgId, std::min(count, cap), isBind);
    PushStack<legacy::S2C_Package_Add>(*this, stack);
  }
}

void SRolePlayer::AddItems(std::span<const SPropData> rewards) {
  for (const SPropData& reward : rewards) AddItem(reward.id(), reward.number(), reward.binding());
}

void SRolePlayer::RemoveItem(int32_t itemCfgId, int32_t num) {
  if (!IsPackageItem(itemCfgId)) return AddToCounter(itemCfgId, -int64_t{num});

  // The smallest stacks go first. The one that is only reduced is pushed before those that are used up.
  std::vector<SItem*> usedUp;
  for (SItem* stack : m_packageMgr.SortByCount(itemCfgId)) {
    if (num <= 0) break;
    const int32_t held = stack->Count;
    if (held > num) {
      SetStackCount(*stack, held - num);
    } else {
      usedUp.push_back(stack);
    }
    num -= held;
  }
  for (const SItem* stack : usedUp) RemoveFromStack(stack->Id, stack->Count);
}

void SRolePlayer::RemoveFromStack(int64_t stackId, int32_t num) {
  SItem* stack = m_packageMgr.GetItemById(stackId);
  if (!stack) return;
  if (stack->Count > num) return SetStackCount(*stack, stack->Count - num);
  legacy::S2C_Package_Remove removal;
  removal.set_id(stackId);
  removal.set_itemindex(stack->ItemId);
  m_packageMgr.RemoveItemById(stackId);
  Push(removal);
}

int64_t SRolePlayer::NewItemId() {
  return m_context.NewRandomId([this](int64_t id) {
    return m_packageMgr.GetItemById(id) ||
           std::ranges::any_of(m_kept.Live.WornItems, [id](const DBWornItem& worn) { return worn.Item.Id == id; });
  });
}

SRolePlayer::Outbox SRolePlayer::TakeOutbox() { return std::exchange(m_outbox, {}); }

void SRolePlayer::AddToCounter(int32_t itemId, int64_t amount) {
  switch (itemId) {
    case SItemManager::ITEM_CURRENCY_TYPE_GOLD_ID: return AddGoldMoney(amount);
    case SItemManager::ITEM_CURRENCY_TYPE_REALMONEY_ID: return AddRealMoney(amount);
    case SItemManager::ITEM_CURRENCY_TYPE_EXP_ID: return AddRoleExp(amount);
    case SItemManager::ITEM_CURRENCY_TYPE_HERO_EXP_ID: return AddHeroExp(amount);
    case SItemManager::ITEM_CURRENCY_TYPE_ENRGY_ID: return AddEnergy(amount);
  }
  const int64_t total = Sum(GetItemNumber(itemId), amount);
  if (total < 0) return;
  std::erase_if(m_kept.Live.Counters, [itemId](const DBCounter& counter) { return counter.ItemId == itemId; });
  m_kept.Live.Counters.push_back({itemId, total});
  if (itemId == passport::kPointItem) passport::PushPoints(*this);
  if (const int32_t copyId = dungeons::CopyOfTicket(itemId)) dungeons::PushTicket(*this, copyId);
}

void SRolePlayer::SetStackCount(SItem& stack, int32_t count) {
  stack.UpdateCount(count);
  PushStack<legacy::S2C_Package_Update>(*this, stack);
}

}  // namespace emberwick::simserver
