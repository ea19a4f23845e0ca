/*
 * Wires a badge whose tap passes its row's id to a delegate, and a bubble that pops in when shown
 * and hides itself on a tap.
 */
#include "features/heroes/ui/detail/ability_views.h"

#include "framework/presentation/ui/ui_motion.h"

namespace emberwick::heroes {

void AbilityIconView::OnInit() {
  // Id and handle are read at tap time, so a later SetData needs no new listener.
  AddUIButtonOnClick(GetObject("Icon_img"), {this, [this] { m_selectHandle(m_id); }});
}

void AbilityIconView::SetData(const config::CfgHeroAbilityIdentify& row, Delegate<void(int32_t)> onSelect) {
  m_id = row.Id;
  m_selectHandle = std::move(onSelect);
  SetSprite(GetObject("Icon_img"), row.AtlasName, row.IconName);
}

void AbilityInfoView::OnInit() {
  AddUIButtonOnClick(GetObject("TouchLayer"), {this, [this] { Hide(); }});
}

void AbilityInfoView::OnShow() { framework::PopIn(Root(), 0.2f); }

}  // namespace emberwick::heroes
