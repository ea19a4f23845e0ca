/*
 * Holds the state of one role and applies gains and losses to it. AddItem and RemoveItem send an
 * item id one of two ways: package items become stacks in the package manager, while currencies
 * and counters go through AddToCounter. Currency and stack changes made this way queue a message
 * in the outbox; counter changes are passed to CounterWatch instead. Loading and saving copy the
 * plain fields directly and leave the rest to the registered sections.
 */
#include "simserver/player/role_player.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "framework/core/log/klog.h"
#include "protocol/legacy/items.h"
#include "protocol/legacy/login.h"
#include "simserver/player/role_sections.h"
#include "simserver/save/record_json.h"

namespace emberwick::simserver {

RECORD_FIELDS(DBItem, Id, ItemId, IsBind, Count)
RECORD_FIELDS(DBPackageData, Items)
RECORD_FIELDS(DBCounter, ItemId, Count)
RECORD_FIELDS(DBWornItem, HeroId, PartId, Item)

namespace {

enum ECurrency_Type { Gold_Type = 0, RealMoney_Type = 2, RoleExp_Type = 3, HeroExp_Type = 4, Energy_Type = 5 };

// -1, which every setter ignores, when the sum does not fit.
int64_t Sum(int64_t held, int64_t amount) {
  int64_t total = 0;
  // With 5 held and -8 added the sum is -3, which the setters ignore just like the -1, so an
  // overdraft leaves the balance at 5.
  return __builtin_add_overflow(held, amount, &total) ? -1 : total;
}

template <class Counter>
void SetCurrency(SRolePlayer& player, Counter& counter, ECurrency_Type type, int64_t total) {
  // The limit follows the type of the field: 3,000,000,000 fits the 64-bit balances but is ignored
  // for the 32-bit energy, which the cast would otherwise corrupt.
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

// The role's own sections: what it holds besides the fields of its record.
const RecordSection<DBPackageData> kPackage(
    {.key = "PackageData", .part = SavePart::Role, .place = 4},
    [](SRolePlayer& player, const DBPackageData& record) { player.PackageMgr().LoadData(record); },
    [](const SRolePlayer& player) { return player.PackageMgr().GetDBData(); });
// The energy has no field of the role's own, and goes into the file only where the context keeps it; elsewhere the
// file keeps what it held.
const RoleSlot<int32_t> kEnergyInFile;
const RecordSection<int32_t> kEnergy(
    {.key = "Energy", .part = SavePart::Live, .place = 1},
    [](SRolePlayer& player, const int32_t& energy) {
      // With 40 in the file and a context that does not keep energy, the role starts at 0 and may
      // gain 15, yet the store step still returns 40.
      player.State(kEnergyInFile) = energy;
      player.GetRoleData().Energy = player.Context().keepsEnergy ? energy : 0;
    },
    [](const SRolePlayer& player) {
      return player.Context().keepsEnergy ? player.GetRoleData().Energy : player.State(kEnergyInFile);
    });
// Loading assigns the list directly, so no CounterWatch is told about the loaded amounts.
const RecordSection<std::vector<DBCounter>> kCounters(
    {.key = "Counters", .part = SavePart::Live, .place = 2},
    [](SRolePlayer& player, const std::vector<DBCounter>& counters) { player.Counters() = counters; },
    [](const SRolePlayer& player) { return player.Counters(); });
const RecordSection<std::vector<DBWornItem>> kWornItems(
    {.key = "WornItems", .part = SavePart::Live, .place = 3},
    [](SRolePlayer& player, const std::vector<DBWornItem>& worn) { player.WornItems() = worn; },
    [](const SRolePlayer& player) { return player.WornItems(); });
const RecordSection<int32_t> kLoginDay(
    {.key = "LoginDay", .part = SavePart::Live, .place = 5},
    [](SRolePlayer& player, const int32_t& day) { player.GetRoleData().LoginDay = day; },
    [](const SRolePlayer& player) { return player.GetRoleData().LoginDay; });

}  // namespace

CounterWatch::CounterWatch(Step step) { Steps().push_back(step); }

// Steps run in the order in which they were registered. AddToCounter calls this after the new
// amount is in place, so a step can read it with GetItemNumber.
void CounterWatch::Tell(SRolePlayer& player, int32_t itemId) {
  for (const Step step : Steps()) step(player, itemId);
}

std::vector<CounterWatch::Step>& CounterWatch::Steps() {
  // Created on the first call, so that a CounterWatch declared in another .cpp file can register
  // during static initialization, whatever order the files are initialized in.
  static std::vector<Step> steps;
  return steps;
}

// The ids are not taken from the record; they stay as the constructor set them.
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
    : m_context(context), m_packageMgr(context.Tables()) {
  m_roleData.RoleId = roleId;
  m_roleData.AccountId = accountId;
  // State finds a value by the index of its slot, so this list has to follow the order of the
  // slots. The ids are already set when Make receives the role.
  for (const RoleSlotBase* slot : RoleSlotBase::All()) m_states.push_back(slot->Make(*this));
}

SRolePlayer::~SRolePlayer() = default;

void SRolePlayer::LoadFromDB(const DBPlayer& record) {
  // Messages still queued describe the state that is being replaced, so they are dropped before
  // the sections load.
  m_outbox.clear();
  m_roleData.LoadData(record);
  m_unclaimedRole = record.UnclaimedRole;
  m_unclaimedLive = record.UnclaimedLive;
  // In the order of the file. Each section replaces what it held.
  for (const SaveSection* section : SaveSections::All()) section->Load(*this, record.Sections[section->Index()]);
}

// The counterpart of LoadFromDB: a field that is loaded there but left out here would be saved
// with its default. Energy and the login day travel in their sections.
DBPlayer SRolePlayer::GetDBData() const {
  DBPlayer record;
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
  for (const SaveSection* section : SaveSections::All()) record.Sections[section->Index()] = section->Store(*this);
  record.UnclaimedRole = m_unclaimedRole;
  record.UnclaimedLive = m_unclaimedLive;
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
  const auto counter = std::ranges::find(m_counters, itemId, &DBCounter::ItemId);
  return counter == m_counters.end() ? 0 : counter->Count;
}

// Whatever is neither a currency nor one of the context's counter items is taken as a package
// item, even an id that no table has.
bool SRolePlayer::IsPackageItem(int32_t itemId) const {
  return std::ranges::count(SItemManager::kCurrencyIds, itemId) == 0 &&
         std::ranges::count(m_context.counterItems, itemId) == 0;
}

void SRolePlayer::AddItem(int32_t itemCfgId, int32_t count, bool isBind) {
  if (!IsPackageItem(itemCfgId)) return AddToCounter(itemCfgId, count);
  // A missing row ends the call unless the role already has a stack with room; what that stack
  // cannot take then goes into stacks of one.
  const auto* row = Tables().TbItemBase().GetOrDefault(itemCfgId);

  // Only the first stack with room is topped up; the rest opens new stacks.
  if (SItem* open = m_packageMgr.GetItem(itemCfgId, true); open && count > 0) {
    // With 95 in a stack of at most 99 and 10 to add, 4 fit here and the other 6 go on to the
    // loop. The lower bound of 0 keeps a stack that is already over its limit from shrinking.
    const int32_t fitting = std::clamp(open->MaxOverlap() - open->Count, 0, count);
    if (fitting > 0) SetStackCount(*open, open->Count + fitting);
    count -= fitting;
  } else if (!row) {
    return;
  }
  const int32_t cap = row ? std::max(row->OverlapMax, 1) : 1;
  // With a cap of 99, a count of 250 becomes stacks of 99, 99 and 52. The last round takes the
  // count below zero, which ends the loop.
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

// A shortage ends differently by kind: package stacks are all used up, while a currency or counter
// that holds too little is left unchanged.
void SRolePlayer::RemoveItem(int32_t itemCfgId, int32_t num) {
  if (!IsPackageItem(itemCfgId)) return AddToCounter(itemCfgId, -int64_t{num});

  // The smallest stacks go first. The one that is only reduced is pushed before those that are used up.
  std::vector<SItem*> usedUp;
  // Taking 10 from stacks of 3, 5 and 20 uses up the first two and leaves 18 in the third.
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
  // Filled while the stack is still in the package, because the item id is read from it.
  legacy::S2C_Package_Remove removal;
  removal.set_id(stackId);
  removal.set_itemindex(stack->ItemId);
  m_packageMgr.RemoveItemById(stackId);
  Push(removal);
}

int64_t SRolePlayer::NewItemId() {
  // The function answers whether an id is already taken. Worn items are checked too, since they
  // are kept in a list apart from the package.
  return m_context.NewRandomId([this](int64_t id) {
    return m_packageMgr.GetItemById(id) ||
           std::ranges::any_of(m_wornItems, [id](const DBWornItem& worn) { return worn.Item.Id == id; });
  });
}

SRolePlayer::Outbox SRolePlayer::TakeOutbox() { return std::exchange(m_outbox, {}); }

// Currencies leave through their own setters, which push a message but do not tell CounterWatch.
void SRolePlayer::AddToCounter(int32_t itemId, int64_t amount) {
  switch (itemId) {
    case SItemManager::ITEM_CURRENCY_TYPE_GOLD_ID: return AddGoldMoney(amount);
    case SItemManager::ITEM_CURRENCY_TYPE_REALMONEY_ID: return AddRealMoney(amount);
    case SItemManager::ITEM_CURRENCY_TYPE_EXP_ID: return AddRoleExp(amount);
    case SItemManager::ITEM_CURRENCY_TYPE_HERO_EXP_ID: return AddHeroExp(amount);
    case SItemManager::ITEM_CURRENCY_TYPE_ENRGY_ID: return AddEnergy(amount);
  }
  const int64_t total = Sum(GetItemNumber(itemId), amount);
  // Taking more than is held, or overflowing, leaves the counter as it was and tells nobody.
  if (total < 0) return;
  // Erasing before appending keeps one entry per item, even if the loaded list had several. A
  // total of 0 stays as an entry.
  std::erase_if(m_counters, [itemId](const DBCounter& counter) { return counter.ItemId == itemId; });
  m_counters.push_back({itemId, total});
  CounterWatch::Tell(*this, itemId);
}

void SRolePlayer::SetStackCount(SItem& stack, int32_t count) {
  stack.UpdateCount(count);
  PushStack<legacy::S2C_Package_Update>(*this, stack);
}

}  // namespace emberwick::simserver
