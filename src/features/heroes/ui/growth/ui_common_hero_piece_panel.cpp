/*
 * Works out how many common pieces a hero needs to reach the cost of a star, and passes that
 * number to the action in the offer. SetParams copies the offer into the view, OnShow computes and
 * draws the amounts, and OnConfirm uses the result. Hiding gives the offer up, so a new one is
 * needed for the next showing.
 */
#include "features/heroes/ui/growth/ui_common_hero_piece_panel.h"

#include "features/heroes/hero_manager.h"
#include "features/heroes/ui/hero_screen_parts.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/bag/package_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::heroes {
namespace {

void Close() { framework::UIMgr::Instance().HidePanel<UICommonHeroPiecePanel>(); }

}  // namespace

void UICommonHeroPiecePanelView::OnInit() {
  m_heroItemView.Init(GetObject("HeroPieceItem"));
  m_heroItemView.ShowCount(false);
  m_commonHeroItemView.Init(GetObject("CommonHeroPieceItem"));
  m_commonHeroItemView.ShowQuality(false);
  m_commonHeroItemView.ShowCount(false);
  AddUIButtonOnClick(GetObject("LeftBtn"), {this, [] { Close(); }});
  AddUIButtonOnClick(GetObject("RightBtn"), {this, &UICommonHeroPiecePanelView::OnConfirm});
}

void UICommonHeroPiecePanelView::OnShow() {
  const game::HeroPtr hero = RoleHeroes().GetHero(m_offer.HeroId);
  if (!hero) {
    game::ShowTipText("多功能界面打开时，英雄数据存在问题");
    return Close();
  }
  m_heroItemView.SetData(m_offer.Item);
  m_commonHeroItemView.SetData(m_offer.PieceItem);
  if (!m_offer.PieceItem) return framework::KLog::Error("commonHeroItem is Null");

  const int64_t commonHeld = game::RolePackage().GetItemNumber(m_offer.PieceItem->ItemId);
  // Without a shard item nothing counts as held, and the common pieces must cover the full cost.
  const int64_t heroHeld = m_offer.Item ? game::RolePackage().GetItemNumber(m_offer.Item->ItemId) : 0;
  const int32_t cost = hero->CfgStarAttribute->CostItemNum;
  // With a cost of 50 and 30 shards held, 20 common pieces are needed. The confirm action later
  // receives this same number.
  m_needFillCount = static_cast<int32_t>(cost - heroHeld);
  SetText(GetObject("CostItemCount"), ShortNumber(m_needFillCount) + "/" + ShortNumber(commonHeld));
  SetText(GetObject("HaveCount"), Format("{0}/{1}", heroHeld, cost));
}

void UICommonHeroPiecePanelView::OnHide() {
  m_needFillCount = 0;
  // Must precede the reset below, which drops the pointer.
  if (m_offer.Item) m_offer.Item->Release();
  m_offer = {};
}

void UICommonHeroPiecePanelView::OnConfirm() {
  // A copy, as the action closes the panel.
  const auto confirm = m_offer.ConfirmAction;
  confirm(m_needFillCount);
}

void UICommonHeroPiecePanel::SetParams(const framework::UIParams* params) {
  if (const auto* offer = dynamic_cast<const UICommonHeroPieceParams*>(params)) View().SetData(*offer);
}

}  // namespace emberwick::heroes
