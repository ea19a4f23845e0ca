/*
 * Draws the passport tab's levels, points, purchase and countdown, and turns taps into a claim, a
 * purchase or a jump to another screen. The manager owns the state: LoadData collects pointers to
 * its levels, the list hands them to the cells, and a tapped cell calls back through its delegate
 * to OnGet. Sending a request changes nothing here; the tab redraws when the point, reward or buy
 * event arrives. OnShow loads everything afresh and starts the countdown, and OnHide stops it.
 */
#include "features/gifts/passport/ui/ui_passport_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_list.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/core/text/string_helper.h"
#include "framework/core/time/time_info.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/bag/ui/ui_item_detail_panel.h"
#include "game/kit/main_screen_params.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/pay/pay_item_data.h"
#include "game/pay/pay_recharge_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::gifts {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::Localize;
using Mgr = PassportAchievementMgr;

constexpr int32_t kShown = Mgr::NORMAL_PASSPORT_ID;
constexpr char kHost[] = "UIRiChangPanel";

std::vector<Owned<game::UIItemExtends>> MakeCells(engine::Node* root) {
  auto cells = framework::UIViewBase::CreateChildViews<game::UIItemExtends>(root);
  for (const auto& cell : cells) cell->OnClickHandler = game::UIItemDetailPanel::Opener();
  return cells;
}

// A part's cells: `dark`, `tick` and `lock` as the status says; a reached part lets touches through to the claim.
void ShowPart(std::vector<Owned<game::UIItemExtends>>& cells, const std::vector<config::CfgNeedItem>& rewards,
              int32_t status, bool dark, bool tick, bool lock) {
  for (size_t i = 0; i < cells.size(); ++i) {
    game::UIItemExtends& cell = *cells[i];
    // The cells are made once and reused: with three cells and two rewards the third is hidden,
    // and a reward beyond the last cell is not drawn.
    if (i >= rewards.size()) {
      cell.Hide();
      continue;
    }
    cell.SetPropData(game::PropData(rewards[i].Id, rewards[i].Num, false));
    cell.SetDark(dark);
    cell.SetOk(tick);
    cell.SetLock(lock);
    cell.Show();
    // At 0 and 3 there is nothing to claim, so the cell takes the touch itself and opens the
    // item's details.
    cell.SetRaycastTarget(status == 0 || status == 3);
  }
}

const char* BadgeOf(int32_t status) {
  switch (status) {
    case 0: return "UIPassport_G3";
    case 1: return "UIPassport_G1";
    case 2:
    case 3: return "UIPassport_G2";
  }
  return "";
}

}  // namespace

void UIPassportItemView::OnInit() {
  m_normal = MakeCells(GetObject("NormalRewardRoot"));
  m_high = MakeCells(GetObject("AdvanceRewardRoot"));
  AddUIButtonOnClick(GetObject("BgLeft"), {this, &UIPassportItemView::Claim});
  AddUIButtonOnClick(GetObject("BgRight"), {this, &UIPassportItemView::Claim});
}

void UIPassportItemView::Claim() {
  if (m_onGet) m_onGet(m_passportId, m_rewardId);
}

void UIPassportItemView::SetData(const PassportAchievementReward* level, PassportClaim onGet) {
  m_onGet = std::move(onGet);
  if (!level) return;
  // Only the ids are kept for the tap, not the pointer, so OnGet looks the level up again and
  // judges the status it has by then.
  m_passportId = level->PassId;
  m_rewardId = level->Id;
  const bool bought = Mgr::Instance().IsBuyPassport(m_passportId);
  const int32_t status = level->Status;
  // The free part is bright only while it waits at 1. At 2 it is dark and ticked, while a bought
  // paid part beside it is still bright and unticked, because that one gets its tick at 3.
  ShowPart(m_normal, level->NormalRewards, status, status != 1, status > 1, status == 0);
  if (bought) {
    ShowPart(m_high, level->HighRewards, status, status == 0 || status == 3, status == 3, status == 0);
  } else {
    // Without the purchase the paid part stays dark and locked whatever the level has reached.
    ShowPart(m_high, level->HighRewards, status, true, false, true);
  }
  SetSprite(GetObject("ItemIdRoot"), game::UISpriteAtlas::PassportAtlas, BadgeOf(status));
  SetActive(GetObject("SlierTop"), status != 0);
  SetActive(GetObject("CanGetBorder"), status == 1);
  SetActive(GetObject("Masker"), status == 0);
  SetText(GetObject("NeedPoint"), std::to_string(level->NeedItemCount));
  SetText(GetObject("ItemIdValue"), level->Level);
}

// Dropping the delegate makes Claim do nothing until SetData fills the cell again.
void UIPassportItemView::OnHide() {
  m_onGet = {};
  m_passportId = 0;
  m_rewardId = 0;
}

void UIPassportPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("BuyBtn"), {this, [] { Mgr::Instance().RequestBuyPassport(kShown); }});
  AddUIButtonOnClick(GetObject("GoToBtn"), {this, &UIPassportPanelView::OnGoTo});
  m_buyItemViews = framework::UIViewBase::CreateChildViews<game::UIItemView>(GetObject("BuyItemListRoot"));
  for (const auto& cell : m_buyItemViews) cell->OnClickHandler = game::UIItemDetailPanel::Opener();
  m_list.Init(GetObject<engine::ScrollList>("ItemScrollView"), GetObject("TargetItemView"), kCellHeight,
              {this, [this](UIPassportItemView& cell, size_t index) {
                 // The index is within _data because LoadData reloads the list with exactly that
                 // many rows.
                 cell.SetData(_data[index], {this, &UIPassportPanelView::OnGet});
               }});
  GameEventController& events = GameEventController::Instance();
  events.AddEvent(EGameEventEnum::PassportPointUpdate, {this, [this](int32_t id, int32_t) {
                                                          if (id == kShown) LoadData();
                                                        }});
  events.AddEvent(EGameEventEnum::PassportRewardUpdate, {this, [this](int32_t id) {
                                                           if (id == kShown) LoadData();
                                                         }});
  events.AddEvent(EGameEventEnum::PassportRewardBuy, {this, [this](int32_t id) {
                                                        if (id != kShown) return;
                                                        // The purchase changes both halves of the tab:
                                                        // UpdateInfo switches the button off, and LoadData
                                                        // reloads the cells, which ask for the purchase when
                                                        // they are filled.
                                                        UpdateInfo();
                                                        LoadData();
                                                      }});
}

void UIPassportPanelView::OnShow() {
  SelectSubPanel(0);
  LoadData();
  UpdateInfo();
  UpdateTime();
}

void UIPassportPanelView::OnHide() {
  // The countdown's callbacks write to this view's texts, so it must not run on while the tab is
  // hidden. OnShow starts it again from the server's time.
  m_timeTask.Stop();
  m_curTabId = 1;
}

void UIPassportPanelView::OnDispose() {
  // Existing() may give null, so the handlers are removed only if the controller is still there.
  if (auto* events = GameEventController::Existing()) events->RemoveEventsOf(this);
  m_timeTask.Stop();
  _data.clear();
}

void UIPassportPanelView::LoadData() {
  const PasssportAchievementData* passport = Mgr::Instance().GetPassportData(m_passportId);
  // Emptied before the passport is checked, so that no pointers to old levels stay behind when it
  // is not found.
  _data.clear();
  if (!passport) return;
  // The list goes to the first level at 1, or else to the last one at 3, or else to the top.
  // Statuses 3, 3, 1, 0 give index 2; 3, 3, 2, 0 give index 1; 0, 0 give index 0.
  int32_t first = -1;
  int32_t lastTaken = 0;
  for (const PassportAchievementReward& level : passport->GetRewards()) {
    const auto index = static_cast<int32_t>(_data.size());
    if (level.Status == 1 && first < 0) first = index;
    if (level.Status == 3) lastTaken = index;
    _data.push_back(&level);
  }
  if (!_data.empty()) {
    // Reload comes before the jump, since the index counts the new rows.
    m_list.Reload(_data.size());
    m_jumpedTo = first >= 0 ? first : lastTaken;
    m_list.List().JumpToDataIndex(m_jumpedTo, 0, 0, true, engine::Ease::InOutSine, 0.5f);
  }
  SetText(GetObject("PassportPoint"), Localize("ui_passport_points", passport->Point));
}

void UIPassportPanelView::UpdateInfo() {
  const PasssportAchievementData* passport = Mgr::Instance().GetPassportData(m_passportId);
  if (!passport) return;
  // A passport is bought once, so the button stops reacting as soon as IsBuy is set.
  if (auto* buy = GetObject<engine::Button>("BuyBtn")) buy->SetInteractable(!passport->IsBuy);
  if (passport->IsBuy) {
    SetText(GetObject("BuyText"), Localize("ui_growth_gift_buydes2"));
  } else {
    // The price comes from the pay item; when that is not found the text is shown without one.
    const game::PayItemData* pay = game::PayRechargeManager::Instance().GetPayItemData(passport->PayId);
    SetText(GetObject("BuyText"), Localize("ui_growth_gift_buydes", pay ? pay->GetCurrencyValueWithId() : ""));
  }
  // Every cell is either filled or hidden, so nothing remains of an earlier passport with more
  // rewards.
  for (size_t i = 0; i < m_buyItemViews.size(); ++i) {
    if (i < passport->BuyGetRewards.size()) {
      m_buyItemViews[i]->SetPropData(passport->BuyGetRewards[i]);
      m_buyItemViews[i]->Show();
    } else {
      m_buyItemViews[i]->Hide();
    }
  }
}

// The end is the server's, in UTC, and so is the now that it is counted from.
void UIPassportPanelView::UpdateTime() {
  // Stopped first, because the early return below starts no new countdown and an old one would
  // overwrite the text.
  m_timeTask.Stop();
  const PasssportAchievementData* passport = Mgr::Instance().GetPassportData(m_passportId);
  const int64_t end = passport ? passport->EndTime : 0;
  leftTime = PassportLeftSeconds(end, framework::ClientTimeInfo::Instance().ServerNow());
  // A passport that is not found counts as an end of 0 and so lands here. So does a season with
  // 999 ms left, which truncates to 0 seconds; 90,500 ms would start the countdown at 90.
  if (leftTime <= 0) {
    leftTime = 0;
    return SetText(GetObject("Time"), Localize("ui_passport_timeover"));
  }
  ShowTime(leftTime);
  m_timeTask.Start(leftTime, {this, [this](int32_t left) { ShowTime(left); }}, {this, [this] { ShowTime(0); }});
}

void UIPassportPanelView::ShowTime(int32_t seconds) {
  leftTime = std::max(seconds, 0);
  // Both the tick and the finish callback come through here, so reaching zero in either stops the
  // task and shows the season as over.
  if (leftTime == 0) {
    m_timeTask.Stop();
    return SetText(GetObject("Time"), Localize("ui_passport_timeover"));
  }
  SetText(GetObject("Time"), Localize("ui_passport_time", framework::StringHelper::ShowTimeDes(leftTime)));
}

// The target is shown before the host hides, so that hiding the host cannot undo it.
void UIPassportPanelView::OnGoTo() {
  const PasssportAchievementData* passport = Mgr::Instance().GetPassportData(kShown);
  if (!passport) return;
  const std::string& name = passport->OpenUiName;
  // A name that belongs to a page of the main screen switches to that page; any other name is
  // opened as a panel of its own.
  if (const auto page = game::TipsSystemManager::GetMainPanelSubIndex(name)) {
    game::ShowMainScreenAt(*page);
  } else {
    framework::UIMgr::Instance().ShowPanel(name);
  }
  framework::UIMgr::Instance().HidePanel(kHost);
}

// The tapped level only decides whether a tip or a request follows. The request itself names just
// the passport, so the manager, not this view, settles which levels are claimed.
void UIPassportPanelView::OnGet(int32_t passportId, int32_t levelId) {
  PasssportAchievementData* passport = Mgr::Instance().GetPassportData(passportId);
  if (!passport) return game::ShowTipText(fmt::format("找不到通信证Id:{0}", passportId));
  const PassportAchievementReward* level = passport->GetReward(levelId);
  if (!level) return game::ShowTipText(fmt::format("找不到奖励Id:{0}", levelId));
  if (level->Status == 3) return game::ShowTip("ui_passport_already_get");
  // Past this check the status is 1 or 2. A level at 2 goes on to the manager because its paid
  // part may still be due.
  if (level->Status == 0) return game::ShowTip("ui_passport_not_point");
  Mgr::Instance().RequestGetReward(passportId);
}

}  // namespace emberwick::gifts
