/*
 * Fills a scroll list from a copy of the team's buffs, taken when the panel is shown; a click on
 * the touch layer hides the panel.
 */
#include "battle/hud/buffs/ui_fight_buff_panel.h"

#include "battle/units/team/team_unit_manager.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::battle {

void UIFightBuffPanelView::OnInit() {
  constexpr float kCellHeight = 104;
  m_cellRowView.Init(GetObject("Item"));
  m_cellRowView.Hide();
  m_buffList = GetObject<engine::ScrollList>("BuffList");
  // The list asks for count and cells through these, so a change to m_buffs has to be followed by
  // ReloadData.
  m_buffList->SetSource({.count = {this, [this] { return static_cast<int>(m_buffs.size()); }},
                         .size = {this, [](int) { return kCellHeight; }},
                         .cell = {this, &UIFightBuffPanelView::CellAt}});
  AddUIButtonOnClick(GetObject("TouchLayer"),
                     {this, [] { framework::UIMgr::Instance().HidePanel<UIFightBuffPanel>(); }});
}

void UIFightBuffPanelView::OnShow() {
  // Without a team the list stays empty, instead of showing the buffs of the last opening.
  m_buffs.clear();
  if (const MainTeamUnit* team = MainTeam()) m_buffs = team->TeamBuffAgent().TeamBuffList();
  m_buffList->ReloadData();
}

engine::ListCell* UIFightBuffPanelView::CellAt(int index) {
  auto* cell = m_buffList->GetCellView<CellRowView>(m_cellRowView);
  cell->SetData(m_buffs[index]);
  cell->Show();
  return cell;
}

}  // namespace emberwick::battle
