#include "game/features/feature_registry.h"

#include <algorithm>
#include <stdexcept>

#include "fmt/format.h"
#include "game/features/step_order.h"

namespace emberwick::game {

namespace step_order {

std::span<const std::string_view> Of(Step step) {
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
  return {};
}

}  // namespace step_order

void FeatureRegistry::OnStep(Step step, std::string_view slot, Hook hook) {
  const std::span<const std::string_view> order = step_order::Of(step);
  const auto place = std::ranges::find(order, slot);
  if (place == order.end()) {
    throw std::logic_error(fmt::format("no step {} has a slot {}", static_cast<int>(step), slot));
  }
  std::vector<Filled>& filled = m_steps[static_cast<size_t>(step)];
  if (std::ranges::any_of(filled, [&](const Filled& f) { return f.slot == *place; })) {
    throw std::logic_error(fmt::format("the slot {} of step {} is taken", slot, static_cast<int>(step)));
  }
  // Kept in the step's order, so that running it is a plain walk.
  const auto rank = [&](std::string_view name) { return std::ranges::find(order, name) - order.begin(); };
  const auto at = std::ranges::find_if(filled, [&](const Filled& f) { return rank(f.slot) > rank(*place); });
  filled.insert(at, Filled{*place, std::move(hook)});
}

void FeatureRegistry::Run(Step step) const {
  // A copy, since a hook may register or dispose.
  const std::vector<Filled> filled = m_steps[static_cast<size_t>(step)];
  for (const Filled& f : filled) f.hook();
}

std::vector<std::string_view> FeatureRegistry::FilledSlots(Step step) const {
  std::vector<std::string_view> slots;
  for (const Filled& f : m_steps[static_cast<size_t>(step)]) slots.push_back(f.slot);
  return slots;
}

void FeatureRegistry::AddPanelsTo(engine::ComponentRegistry& components) const {
  for (const auto& add : m_panels) add(components);
}

void FeatureRegistry::AddPushesTo(PushHandlers& handlers) const {
  for (const auto& add : m_pushes) add(handlers);
}

void FeatureRegistry::Entry(ScreenEntry entry) {
  if (FindEntry(entry.screen, entry.button)) {
    throw std::logic_error(fmt::format("two entries claim the button {} of {}", entry.button, entry.screen));
  }
  m_entries.push_back(std::move(entry));
}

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
  if (Count(itemId)) throw std::logic_error(fmt::format("two counters claim the item {}", itemId));
  m_counters.emplace_back(itemId, std::move(count));
}

std::optional<int64_t> FeatureRegistry::Count(int32_t itemId) const {
  const auto counter = std::ranges::find(m_counters, itemId, &std::pair<int32_t, std::function<int64_t()>>::first);
  if (counter == m_counters.end()) return std::nullopt;
  return counter->second();
}

void FeatureRegistry::Unlock(int32_t kind, UnlockCheck check) {
  if (std::ranges::find(m_unlocks, kind, &std::pair<int32_t, UnlockCheck>::first) != m_unlocks.end()) {
    throw std::logic_error(fmt::format("two features answer the unlock condition {}", kind));
  }
  m_unlocks.emplace_back(kind, std::move(check));
}

std::optional<bool> FeatureRegistry::CheckUnlock(int32_t kind, int32_t target, std::string& error) const {
  const auto answer = std::ranges::find(m_unlocks, kind, &std::pair<int32_t, UnlockCheck>::first);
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

std::vector<framework::EventTable*> FeatureRegistry::EventBuses() const {
  std::vector<framework::EventTable*> buses;
  for (const auto& existing : m_buses) {
    if (framework::EventTable* bus = existing()) buses.push_back(bus);
  }
  return buses;
}

void FeatureRegistry::OnDispose() {
  m_unlocks.clear();
  m_params.clear();
  for (auto& filled : m_steps) filled.clear();
  m_panels.clear();
  m_pushes.clear();
  m_entries.clear();
  m_counters.clear();
  m_buses.clear();
}

}  // namespace emberwick::game
