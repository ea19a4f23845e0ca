/*
 * Reads a hero id, a tab and a way back from string arguments, looks the hero up, and keeps all
 * three until the panel is shown, when they pass to the view.
 */
#include "features/heroes/ui/detail/ui_hero_main_panel.h"

#include <charconv>

#include "features/heroes/hero_manager.h"

namespace emberwick::heroes {
namespace {

int32_t NumberAt(const std::vector<std::string>& args, size_t index) {
  if (index >= args.size()) return 0;
  const char* end = args[index].data() + args[index].size();
  int32_t number = 0;
  // The whole text must be a number: "12" gives 12, while "12a" and a value too large for int32_t
  // give 0.
  return std::from_chars(args[index].data(), end, number).ptr == end ? number : 0;
}

}  // namespace

void UIHeroMainParams::SetParams(const std::vector<std::string>& args) {
  HeroCfgId = NumberAt(args, 0);
  PanelType = NumberAt(args, 1);
  if (args.size() > 2) EntryUIName = args[2];
}

void UIHeroMainPanel::SetParams(const framework::UIParams* params) {
  const auto* heroParams = dynamic_cast<const UIHeroMainParams*>(params);
  if (!heroParams) return;
  m_heroData = RoleHeroes().GetHeroByCfg(heroParams->HeroCfgId);
  m_panelType = heroParams->PanelType;
  m_entryPanel = heroParams->EntryUIName;
}

void UIHeroMainPanel::OnShow() {
  View().SetData(m_heroData);
  View().SetEntry(m_panelType, m_entryPanel);
  // SetEntry has to come first, as OnExit reads the entry to decide where to go.
  if (!m_heroData) View().OnExit();
}

void UIHeroMainPanel::OnHide() {
  m_heroData = nullptr;
  m_panelType = Normal;
  m_entryPanel.clear();
}

}  // namespace emberwick::heroes
