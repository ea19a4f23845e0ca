/*
 * Draws the current offer each time the panel is shown and sends the player's choices on. OnInit
 * wraps the template's reward and skill nodes once; OnShow then fills or hides them from the
 * manager's current row, so the views are reused between offers. The panel is left in two ways:
 * Close brings the main screen back, while opening the skill panel hides this one without it.
 */
#include "features/gifts/first_gift/ui/ui_first_gift_panel.h"

#include "config/configure_manager.h"
#include "config/generated/heroes.h"
#include "features/gifts/first_gift/first_gift_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/bag/ui/ui_item_detail_panel.h"
#include "game/kit/ui_panel_view_extends.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/pay/pay_recharge_manager.h"

namespace emberwick::gifts {
namespace {

using framework::Localize;
using framework::UIMgr;

// The price of a pay item as the buy button says it; empty for a pay id that names none.
std::string BuyText(int32_t payId) {
  // Null for an id that has no pay data, hence the empty text.
  const game::PayItemData* payItem = game::PayRechargeManager::Instance().GetPayItemData(payId);
  return payItem ? Localize("ui_first_gift_buy", payItem->GetCurrencyValueWithId()) : std::string();
}

}  // namespace

void UIFirstGiftSkillView::SetData(int32_t skillId) {
  const auto* row = config::ConfigureManager::CfgTable().TbHeroSkill().GetOrDefault(skillId);
  if (row) SetSprite(GetObject<engine::Image>("Icon"), game::UISpriteAtlas::SkillAtlas, row->Icon);
}

void UIFirstGiftPanelView::OnInit() {
  for (const char* button : {"Touch", "CloseBtn"})
    AddUIButtonOnClick(GetObject(button), {this, [] { UIFirstGiftPanel::Close(); }});
  AddUIButtonOnClick(GetObject("BuyBtn"),
                     {this, [] { RoleFirstGift().RequestFirstGiftBuy(RoleFirstGift().GiftId()); }});
  // The template fixes how many reward cells and skill slots exist; OnShow never adds more.
  m_rewardItems = CreateChildViews<game::UIItemView>(GetObject("ItemRewardRoot"));
  for (const auto& cell : m_rewardItems) cell->OnClickHandler = game::UIItemDetailPanel::Opener();
  m_skillItems = CreateChildViews<UIFirstGiftSkillView>(GetObject("SkillRoot"));
  for (const auto& skill : m_skillItems) {
    AddUIButtonOnClick(skill->GetObject("Icon"), {this, &UIFirstGiftPanelView::OpenSkillPanel});
  }
}

void UIFirstGiftPanelView::OnShow() {
  const FirstGiftManager& manager = RoleFirstGift();
  const config::CfgFirstGift* row = manager.GetFirstGiftCfg();
  // Without a row each text is emptied, so none of an earlier offer's words remain.
  SetText(GetObject("BuyBtnText"), row ? BuyText(row->Payid) : "");
  SetText(GetObject("Title"), row ? Localize(row->NameKey) : "");
  SetText(GetObject("Desc"), row ? Localize(row->Description1) : "");
  SetText(GetObject("Desc2"), row ? Localize(row->Description2) : "");

  const game::PropList& rewards = manager.GetPropList();
  for (size_t i = 0; i < m_rewardItems.size(); ++i) {
    game::UIItemView& cell = *m_rewardItems[i];
    // With five cells and three rewards, cells 0 to 2 are filled and 3 and 4 hidden. Rewards
    // beyond the number of cells are not shown.
    if (i < rewards.size()) cell.SetPropData(rewards[i]);
    SetActive(cell.Root(), i < rewards.size());
  }

  SetActive(GetObject("SkillRoot"), row != nullptr);
  for (size_t i = 0; i < m_skillItems.size(); ++i) {
    UIFirstGiftSkillView& skill = *m_skillItems[i];
    // A skill id of 0 is an empty slot: ids {7, 0, 9} show slots 0 and 2 and hide the one between.
    // The test for row comes first, as the others read through it.
    const bool shows = row && i < row->SkillIds.size() && row->SkillIds[i] != 0;
    SetActive(skill.Root(), shows);
    if (!shows) continue;
    skill.SetData(row->SkillIds[i]);
    // The marker belongs to slot 0, not to the first visible skill: if slot 0 is empty, none has
    // it.
    skill.ShowSp(i == 0);
  }
}

void UIFirstGiftPanelView::OpenSkillPanel() {
  const config::CfgFirstGift* row = RoleFirstGift().GetFirstGiftCfg();
  if (!row || row->OpenUi.empty()) return;
  const auto parameters = game::UIPanelViewExtends::GetParams(row->OpenUi);
  // Both the parameters object and the configured values are optional; without the object the
  // panel is opened with a null pointer.
  if (parameters && !row->OpenUiParams.empty()) parameters->SetParams(row->OpenUiParams);
  UIMgr::Instance().ShowPanel(row->OpenUi, parameters.get());
  // Hidden directly and not through Close, which would bring the main screen up over the panel
  // just opened.
  UIMgr::Instance().HidePanel<UIFirstGiftPanel>();
}

void UIFirstGiftPanelView::OnDispose() {
  // The exchange empties the member first, so a second OnDispose finds no views to dispose of
  // again.
  for (const auto& cell : std::exchange(m_rewardItems, {})) cell->Dispose();
  for (const auto& skill : std::exchange(m_skillItems, {})) skill->Dispose();
}

void UIFirstGiftPanel::Close() {
  UIMgr::Instance().HidePanel<UIFirstGiftPanel>();
  UIMgr::Instance().ShowPanel("UIMainPanel");
}

void UIFirstGiftPanel::HideIfShown() {
  // The panel may never have been created, so null is tested before IsShow.
  const UIFirstGiftPanel* panel = UIMgr::Instance().FindPanel<UIFirstGiftPanel>();
  if (panel && panel->IsShow()) Close();
}

}  // namespace emberwick::gifts
