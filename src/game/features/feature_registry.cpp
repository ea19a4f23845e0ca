#include "game/features/feature_registry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/type_name.h"
#include "fmt/format.h"
#include "fmt/ranges.h"

namespace emberwick::game {

const std::string& ManagerId::Name() const { return ShortTypeName(*m_type); }

void FeatureRegistry::AddManager(Managed managed) {
  if (std::ranges::any_of(m_managers, [&](const Managed& m) { return m.id == managed.id; })) {
    throw std::logic_error(fmt::format("the life of {} is declared twice", managed.id.Name()));
  }
  m_managers.push_back(std::move(managed));
  m_order.reset();
}

const std::vector<size_t>& FeatureRegistry::Order() const {
  if (m_order) return *m_order;
  const auto indexOf = [&](const ManagerId& id) {
    return std::ranges::find(m_managers, id, &Managed::id) - m_managers.begin();
  };
  // How many of its needs have not started yet, and who waits for each.
  std::vector<size_t> waitsFor(m_managers.size(), 0);
  std::vector<std::vector<size_t>> needed(m_managers.size());
  for (size_t i = 0; i < m_managers.size(); ++i) {
    for (const ManagerId& need : m_managers[i].after) {
      const size_t at = indexOf(need);
      if (at == m_managers.size()) {
        throw std::logic_error(
            fmt::format("{} starts after {}, which no feature declares", m_managers[i].id.Name(), need.Name()));
      }
      if (std::ranges::find(needed[at], i) != needed[at].end()) continue;
      needed[at].push_back(i);
      ++waitsFor[i];
    }
  }
  // Of those that are free to start, the first by name, then by registration for two classes of one name.
  const auto later = [&](size_t a, size_t b) {
    return std::pair(std::string_view(m_managers[a].id.Name()), a) >
           std::pair(std::string_view(m_managers[b].id.Name()), b);
  };
  std::vector<size_t> ready;
  for (size_t i = 0; i < m_managers.size(); ++i) {
    if (waitsFor[i] == 0) ready.push_back(i);
  }
  std::ranges::make_heap(ready, later);
  std::vector<size_t> order;
  while (!ready.empty()) {
    std::ranges::pop_heap(ready, later);
    const size_t next = ready.back();
    ready.pop_back();
    order.push_back(next);
    for (const size_t waiting : needed[next]) {
      if (--waitsFor[waiting] > 0) continue;
      ready.push_back(waiting);
      std::ranges::push_heap(ready, later);
    }
  }
  if (order.size() < m_managers.size()) {
    std::vector<std::string_view> stuck;
    for (size_t i = 0; i < m_managers.size(); ++i) {
      if (waitsFor[i] > 0) stuck.push_back(m_managers[i].id.Name());
    }
    std::ranges::sort(stuck);
    throw std::logic_error(fmt::format("these managers wait for each other to start: {}", fmt::join(stuck, ", ")));
  }
  m_startOrder.clear();
  for (const size_t i : order) m_startOrder.push_back(m_managers[i].id);
  m_order = std::move(order);
  return *m_order;
}

const std::vector<ManagerId>& FeatureRegistry::StartOrder() const {
  Order();
  return m_startOrder;
}

namespace {

bool RunsBackwards(Step step) { return step == Step::Logout || step == Step::Dispose; }

}  // namespace

void FeatureRegistry::Run(Step step) const {
  // Copies, since a call may declare or dispose.
  std::vector<Hook> calls;
  for (const size_t i : Order()) {
    if (const Hook& call = m_managers[i].calls[static_cast<size_t>(step)]) calls.push_back(call);
  }
  if (RunsBackwards(step)) std::ranges::reverse(calls);
  for (const Hook& call : calls) call();
}

std::vector<ManagerId> FeatureRegistry::Takes(Step step) const {
  std::vector<ManagerId> taken;
  for (const size_t i : Order()) {
    if (m_managers[i].calls[static_cast<size_t>(step)]) taken.push_back(m_managers[i].id);
  }
  if (RunsBackwards(step)) std::ranges::reverse(taken);
  return taken;
}

std::vector<ManagerId> FeatureRegistry::Needs(ManagerId manager) const {
  const auto managed = std::ranges::find(m_managers, manager, &Managed::id);
  return managed == m_managers.end() ? std::vector<ManagerId>{} : managed->after;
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

void FeatureRegistry::OnDispose() {
  m_unlocks.clear();
  m_params.clear();
  m_managers.clear();
  m_order.reset();
  m_startOrder.clear();
  m_panels.clear();
  m_pushes.clear();
  m_entries.clear();
  m_counters.clear();
}

}  // namespace emberwick::game
