// Lists every buff of the team with what it does, as they stood when it was opened.
#pragma once

#include "battle/hud/buffs/ui_buff_status_view.h"
#include "framework/presentation/ui/list_cell_view.h"
#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::battle {

class UIFightBuffPanelView : public framework::UIPanelView {
 public:
  class CellRowView : public framework::ListCellView {
   public:
    void SetData(const TeamBuffData& buff) { m_itemView->SetBuff(buff); }

   private:
    void OnInit() override { m_itemView = CreateView<UIBuffItemView>(Root()->Child(0)); }

    Owned<UIBuffItemView> m_itemView;
  };

 private:
  void OnInit() override;
  void OnShow() override;
  engine::ListCell* CellAt(int index);

  Handle<engine::ScrollList> m_buffList;
  CellRowView m_cellRowView;
  std::vector<TeamBuffData> m_buffs;
};

class UIFightBuffPanel : public framework::UIPanelBase<UIFightBuffPanelView> {
 public:
  UIFightBuffPanel() : UIPanelBase("UIFightBuffPanel") {}
};

}  // namespace emberwick::battle
