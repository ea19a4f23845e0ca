/*
 * Keeps what the features declare in plain vectors, searched from the front; managers alone also
 * have an index by place. A run walks the step's constant list of places and not the managers, so
 * the order of declaration does not change the order of calls. Declarations that clash throw
 * std::logic_error before they are stored, while a lookup that finds nothing answers with an empty
 * value.
 */
#include "game/features/feature_registry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/type_name.h"
#include "fmt/format.h"

namespace emberwick::game {

const std::string& ManagerId::Name() const { return ShortTypeName(*m_type); }

namespace {

using enum Place;

// The role hub's init. The name parts that it copies after it, and its own end after its dispose, stand outside these
// lists; a logout ends with the last manager, since memory goes with its last owner and wants no pass of collection.
constexpr Place kInit[] = {
    DailyLimitShop, PayRecharge, Hero,     RoleDispatcher, Quest,      OfflineReward, PullCard,    Guide,
    SceneGuide,     Friend,      MailBox,  FirstGift,      GrowthGift, SpecialGift,   MonthCard,   DailyGoal,
    DailyCopyMap,   FeedBack,    Passport, Package,        SevenDay,   GiftCode,      CherishGift, Announcement,
};
// The first requests, then the saved volumes.
constexpr Place kEnterGame[] = {
    FirstGift,     MonthCard, SpecialGift, DailyGoal, DailyCopyMap, TreasureBox,
    OfflineReward, PullCard,  MailBox,     Passport,  Sound,
};
constexpr Place kLogout[] = {
    RedDots,   DailyLimitShop, PayRecharge, OfflineReward, PullCard,    Guide,        SceneGuide, Friend,   MailBox,
    FirstGift, GrowthGift,     SpecialGift, MonthCard,     DailyGoal,   DailyCopyMap, FeedBack,   Passport, Hero,
    SevenDay,  Quest,          Package,     GiftCode,      CherishGift, MainLevels,   Activities,
};
// Package stands in kInit but not here. A manager started with the hub at that place, whose class
// has a Dispose() member, must therefore be declared with `dispose = nullptr`, or AddManager
// throws.
constexpr Place kDispose[] = {
    DailyLimitShop, PayRecharge, Hero,     RoleDispatcher, Quest,      OfflineReward, PullCard,    Guide,
    SceneGuide,     Friend,      MailBox,  FirstGift,      GrowthGift, SpecialGift,   MonthCard,   DailyGoal,
    DailyCopyMap,   FeedBack,    Passport, SevenDay,       GiftCode,   Announcement,  CherishGift,
};
// The start-up chain calls these at its own points: the main levels after the hub, the treasure box after the click
// sound, the chat last, after the keyword filter.
constexpr Place kBoot[] = {MainLevels, TreasureBox, Chat};
// Activities is not in kInit, so a manager there that has an Init() member must be declared as
// started elsewhere or with `init = nullptr`.
constexpr Place kLoadRole[] = {Activities};
constexpr Place kEnterCity[] = {Announcement};
constexpr Place kUpdate[] = {Guide, SceneGuide};

}  // namespace

// The spans view constants with static storage, so a walk over one stays valid even if a call
// clears the registry.
std::span<const Place> FixedOrder(Step step) {
  switch (step) {
    case Step::Boot: return kBoot;
    case Step::Init: return kInit;
    case Step::LoadRole: return kLoadRole;
    case Step::EnterGame: return kEnterGame;
    case Step::EnterCity: return kEnterCity;
    case Step::Logout: return kLogout;
    case Step::Dispose: return kDispose;
    case Step::Update: return kUpdate;
  }
  // Reached only with a value outside the enumeration; the empty list then takes no manager.
  return {};
}

std::string_view StepName(Step step) {
  // Indexed by the enumerator's value, so the names must keep the order of Step: Logout is 5 and
  // gives "logout".
  constexpr std::string_view kNames[] = {"boot",       "init",   "role loading", "game entry",
                                         "city entry", "logout", "dispose",      "update"};
  return kNames[static_cast<size_t>(step)];
}

// Every check comes before the first write, so a refused declaration leaves the registry as it
// was.
void FeatureRegistry::AddManager(Managed managed) {
  if (std::ranges::any_of(m_managers, [&](const Managed& m) { return m.id == managed.id; })) {
    throw std::logic_error(fmt::format("the life of {} is declared twice", managed.id.Name()));
  }
  const auto place = static_cast<size_t>(managed.place);
  // None is exempt, since it marks the lack of a place and any number of managers may share it.
  if (managed.place != Place::None && m_byPlace[place]) {
    throw std::logic_error(fmt::format("{} and {} claim one place in the steps' orders",
                                       m_managers[*m_byPlace[place]].id.Name(), managed.id.Name()));
  }
  for (size_t i = 0; i < kStepCount; ++i) {
    const auto step = static_cast<Step>(i);
    // A manager at Sound with a logout call throws here, since only kEnterGame lists Sound. None
    // is in no list, so a manager without a place passes only if it has no calls at all.
    if (managed.calls[i] && std::ranges::find(FixedOrder(step), managed.place) == FixedOrder(step).end()) {
      throw std::logic_error(
          fmt::format("{} has a call at {} that the step's order does not place", managed.id.Name(), StepName(step)));
    }
  }
  // The size before the push is the index that the new manager will have: the third one declared
  // gets 2. An index stays right when the vector grows, where a pointer would not.
  if (managed.place != Place::None) m_byPlace[place] = m_managers.size();
  m_managers.push_back(std::move(managed));
}

void FeatureRegistry::Call(Step step, const Managed& managed) const {
  // A copy, since a call may declare or dispose.
  const Hook call = managed.calls[static_cast<size_t>(step)];
  // An empty hook means that the manager has nothing to do at this step. Calling it would throw
  // std::bad_function_call, and the watcher should hear only of calls that are made.
  if (!call) return;
  // The watcher comes first, while `managed` still refers to a live element; the call after it may
  // grow or clear m_managers.
  if (m_watcher) m_watcher(step, managed.id);
  call();
}

// The index is read anew for each place, so a manager that an earlier call declares at a later
// place is still taken in the same run.
void FeatureRegistry::Run(Step step) const {
  for (const Place place : FixedOrder(step)) Run(step, place);
}

void FeatureRegistry::Run(Step step, Place place) const {
  if (const std::optional<size_t> at = m_byPlace[static_cast<size_t>(place)]) Call(step, m_managers[*at]);
}

// Applies the same two tests as Run and Call, a manager at the place and a hook for the step, but
// calls nothing.
std::vector<ManagerId> FeatureRegistry::Takes(Step step) const {
  std::vector<ManagerId> taken;
  for (const Place place : FixedOrder(step)) {
    const std::optional<size_t> at = m_byPlace[static_cast<size_t>(place)];
    if (at && m_managers[*at].calls[static_cast<size_t>(step)]) taken.push_back(m_managers[*at].id);
  }
  return taken;
}

void FeatureRegistry::AddPanelsTo(engine::ComponentRegistry& components) const {
  for (const auto& add : m_panels) add(components);
}

void FeatureRegistry::AddPushesTo(PushHandlers& handlers) const {
  for (const auto& add : m_pushes) add(handlers);
}

void FeatureRegistry::Entry(ScreenEntry entry) {
  // Screen and button together are the key, so two screens may each have a button of the same
  // name.
  if (FindEntry(entry.screen, entry.button)) {
    throw std::logic_error(fmt::format("two entries claim the button {} of {}", entry.button, entry.screen));
  }
  m_entries.push_back(std::move(entry));
}

// In order of declaration. The pointers lead into m_entries and hold only until the next Entry or
// the dispose, so they are for use at once and not for keeping.
std::vector<const ScreenEntry*> FeatureRegistry::EntriesOf(std::string_view screen) const {
  std::vector<const ScreenEntry*> entries;
  for (const ScreenEntry& entry : m_entries) {
    if (entry.screen == screen) entries.push_back(&entry);
  }
  return entries;
}

const ScreenEntry* FeatureRegistry::FindEntry(std::string_view screen, std::string_view button) const {
  const auto entry =
      std::ranges::find_if(m_entries, [&](const ScreenEntry& e) { return e.screen == screen && e.button == button; });
  return entry == m_entries.end() ? nullptr : &*entry;
}

void FeatureRegistry::Counter(int32_t itemId, std::function<int64_t()> count) {
  // This tests whether a counter exists and not its value: a counter that returns 0 still yields a
  // set optional, so its item counts as claimed.
  if (Count(itemId)) throw std::logic_error(fmt::format("two counters claim the item {}", itemId));
  m_counters.emplace_back(itemId, std::move(count));
}

// The counter runs at each call and its result is not stored. Unset means that no feature counts
// the item, which callers must tell apart from a count of 0.
std::optional<int64_t> FeatureRegistry::Count(int32_t itemId) const {
  const auto counter = std::ranges::find(m_counters, itemId, &std::pair<int32_t, std::function<int64_t()>>::first);
  if (counter == m_counters.end()) return std::nullopt;
  return counter->second();
}

void FeatureRegistry::Unlock(int32_t kind, UnlockCheck check) {
  // Searches by kind alone, since going through CheckUnlock would run the feature's check and need
  // a target.
  if (std::ranges::find(m_unlocks, kind, &std::pair<int32_t, UnlockCheck>::first) != m_unlocks.end()) {
    throw std::logic_error(fmt::format("two features answer the unlock condition {}", kind));
  }
  m_unlocks.emplace_back(kind, std::move(check));
}

std::optional<bool> FeatureRegistry::CheckUnlock(int32_t kind, int32_t target, std::string& error) const {
  const auto answer = std::ranges::find(m_unlocks, kind, &std::pair<int32_t, UnlockCheck>::first);
  // Leaves `error` untouched; only a feature's own check can write to it.
  if (answer == m_unlocks.end()) return std::nullopt;
  return answer->second(target, error);
}

void FeatureRegistry::PanelParams(std::string panel, std::function<std::shared_ptr<framework::UIParams>()> make) {
  if (MakeParams(panel)) throw std::logic_error(fmt::format("two features make the parameters of {}", panel));
  m_params.emplace_back(std::move(panel), std::move(make));
}

std::shared_ptr<framework::UIParams> FeatureRegistry::MakeParams(std::string_view panel) const {
  for (const auto& [name, make] : m_params) {
    if (name == panel) return make();
  }
  return nullptr;
}

void FeatureRegistry::OnDispose() {
  m_unlocks.clear();
  m_params.clear();
  m_managers.clear();
  // Must be emptied together with m_managers, since an index left behind would make Run read past
  // the end of the cleared vector.
  m_byPlace = {};
  m_watcher = nullptr;
  m_panels.clear();
  m_pushes.clear();
  m_entries.clear();
  m_counters.clear();
}

}  // namespace emberwick::game
