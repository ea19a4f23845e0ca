/*
 * Resolves a key to a panel in two ways: go-to targets come from the class's own list, while pages
 * of the main screen are read from the registry's entries at each call, so no second table has to
 * be kept in step.
 */
#include "game/features/go_to.h"

#include <algorithm>
#include <stdexcept>

#include "fmt/format.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/feature_registry.h"

namespace emberwick::game {

void GoToTargets::Add(int32_t unlockId, std::string panel) {
  if (!PanelOf(unlockId).empty()) throw std::logic_error(fmt::format("two features lead to the unlock {}", unlockId));
  m_targets.emplace_back(unlockId, std::move(panel));
}

// The view points into m_targets, so it must not be kept across a later Add.
std::string_view GoToTargets::PanelOf(int32_t unlockId) const {
  const auto target = std::ranges::find(m_targets, unlockId, &std::pair<int32_t, std::string>::first);
  return target == m_targets.end() ? std::string_view() : target->second;
}

bool GoToTargets::Open(int32_t unlockId) const {
  const std::string_view panel = PanelOf(unlockId);
  if (panel.empty()) return false;
  framework::UIMgr::Instance().ShowPanel(std::string(panel));
  return true;
}

std::optional<int32_t> MainScreenPageOf(std::string_view panel) {
  for (const ScreenEntry* entry : Features().EntriesOf("UIMainPanel")) {
    if (entry->page && entry->panel == panel) return entry->page;
  }
  return std::nullopt;
}

std::string_view MainScreenPagePanel(int32_t page) {
  for (const ScreenEntry* entry : Features().EntriesOf("UIMainPanel")) {
    // An unset page equals no number, so side buttons are passed over even when page 0 is asked
    // for.
    if (entry->page == page) return entry->panel;
  }
  return {};
}

}  // namespace emberwick::game
