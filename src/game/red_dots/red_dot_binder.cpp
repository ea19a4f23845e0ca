/*
 * Ties nodes of a screen to red-dot paths. Bind registers one shared callback with the manager for
 * each path, and Clear takes these registrations back.
 */
#include "game/red_dots/red_dot_binder.h"

#include "game/red_dots/red_dot_manager.h"

namespace emberwick::game {

using framework::UICommonMethod;

void RedDotBinder::Bind(std::string path, framework::MaybeNode dot) {
  RedDotManager& redDots = RedDotManager::Instance();
  redDots.AddListener(path, {this, &RedDotBinder::OnRedDotRefresh});
  // The callback runs only when a value changes, so the present state has to be applied here.
  UICommonMethod::SetActive(dot, redDots.GetValue(path) > 0);
  m_bindings.push_back({std::move(path), static_cast<engine::Node*>(dot)});
}

void RedDotBinder::Clear() {
  for (const Binding& binding : std::exchange(m_bindings, {})) {
    RedDotManager::Instance().RemoveListener(binding.path, {this, &RedDotBinder::OnRedDotRefresh});
  }
}

void RedDotBinder::OnRedDotRefresh(const std::string& path, int32_t value) {
  for (const Binding& binding : m_bindings) {
    // All bindings share this callback, so the path picks the dots; several may show the same
    // path.
    if (binding.path == path) UICommonMethod::SetActive(binding.dot, value > 0);
  }
}

}  // namespace emberwick::game
