/*
 * Draws the mail list and the detail of one mail, and turns taps into requests to the mail box
 * manager. Showing the list asks for all mails; the answer comes back as an event, on which the
 * page sorts the manager's list, copies it and reloads its cells. Tapping a cell opens the detail
 * by mail id and asks for the mail to be marked as read. The detail listens for changes to its own
 * mail, so its buttons follow the server's answer and not the tap.
 */
#include "features/mail/ui/ui_mail_box_panel.h"

#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/red_dots/red_dot_manager.h"

namespace emberwick::mail {

using framework::EGameEventEnum;
using framework::GameEventController;
namespace {

constexpr char kAtlas[] = "UIMailBoxAtlas";

void HideDetail() { framework::UIMgr::Instance().HidePanel<UIMailBoxDetailPanel>(); }

}  // namespace

void UIMailBoxInfoItemView::OnInit() {
  // The list's reward slots only show; the detail opens on the cell.
  m_itemViews.Init(GetObject("ItemRewardRoot"), {});
  // The id is read at the moment of the tap, so a cell that was given another mail reports the one
  // it holds now.
  AddUIButtonOnClick(Root(), {this, [this] {
                                if (m_mailInfo && m_onClick) m_onClick(m_mailInfo->UID);
                              }});
}

void UIMailBoxInfoItemView::OnDispose() {
  ClearUIButtonOnClick(Root());
  m_mailInfo.reset();
}

void UIMailBoxInfoItemView::SetData(MailInfoPtr info, Handler onClick) {
  // Nothing is drawn here. OnShow reads the stored mail, so the data has to be set before the cell
  // is shown.
  m_mailInfo = std::move(info);
  m_onClick = std::move(onClick);
}

void UIMailBoxInfoItemView::OnShow() {
  if (!m_mailInfo) return;
  const MailInfo& mail = *m_mailInfo;
  SetText(GetObject("Name"), mail.Title);
  const bool isUnread = mail.Status == static_cast<int32_t>(EMailBoxStatus::UnRead);
  // A claimed mail uses the read icon too. The sprite arrives later, so the image is looked up at
  // that moment and tested.
  LoadSpriteASync(kAtlas, isUnread ? "mail_icon_unread" : "mail_icon_read",
                  {this, [this](engine::SpritePtr sprite) {
                     if (auto* icon = GetObject<engine::Image>("Icon")) icon->SetSprite(std::move(sprite));
                   }});
  SetActive(GetObject("Status"), mail.IsClaimed());
  SetActive(GetObject("StautsText"), mail.IsClaimed());
  // The cell's dot uses the same rule as the manager's red dot: it stays until the mail is
  // claimed, even after reading.
  SetActive(GetObject("Reddot"), !mail.IsClaimed());
  m_itemViews.Show(mail.PropDatas);
}

void UIMailBoxMainView::OnInit() {
  AddUIButtonOnClick(GetObject("GetBtn"), {this, [] { RoleMail().RequestOneKeyRewards(); }});
  AddUIButtonOnClick(GetObject("DeleteBtn"), {this, [] { RoleMail().RequestDeleteAll(); }});
  m_list.Init(GetObject("ItemScrollView"), GetObject("ItemView"), kCellHeight,
              {this, [this](UIMailBoxInfoItemView& cell, size_t index) {
                 cell.SetData(m_mailInfos[index], {this, &UIMailBoxMainView::OnClickMailItem});
               }});
  // Heard whether the page shows or not, as long as it lives.
  for (const EGameEventEnum event :
       {EGameEventEnum::MailInfoAdd, EGameEventEnum::MailInfoRemove, EGameEventEnum::MailInfoUpdate}) {
    m_life.Listen(event, {this, [this](int64_t) { Reload(); }});
  }
  // This event carries no mail id, unlike the three above, so Reload can be bound directly.
  m_life.Listen(EGameEventEnum::MailInfoInit, {this, &UIMailBoxMainView::Reload});
}

// Only asks. The rows appear when the reply raises MailInfoInit and Reload runs.
void UIMailBoxMainView::OnShow() { RoleMail().RequestAllMail(); }

void UIMailBoxMainView::OnHide() {
  m_mailInfos.clear();
  // The list is told about the zero rows as well, because its cell callback indexes m_mailInfos,
  // which is now empty.
  m_list.Reload(0);
}

void UIMailBoxMainView::OnDispose() {
  // The listeners go first, so that no mail event reloads a page that is being taken down.
  m_life.Drop();
  m_mailInfos.clear();
  for (const char* button : {"GetBtn", "DeleteBtn"}) ClearUIButtonOnClick(GetObject(button));
}

void UIMailBoxMainView::Reload() {
  // Sorting reorders the manager's own list, so it must come before the copy. The copy must come
  // before the row count is passed on, because cells are filled from it by index.
  RoleMail().SortList();
  m_mailInfos = RoleMail().MailInfos();
  m_list.Reload(m_mailInfos.size());
  SetActive(GetObject("EmptyTips"), m_mailInfos.empty());
}

void UIMailBoxMainView::OnClickMailItem(int64_t id) {
  framework::KLog::Info("OnClickMailItem{0}", id);
  framework::UIMgr::Instance().ShowPanel<UIMailBoxDetailPanel>(MailDetailData(id));
  // Sends something only if the mail is still unread. The reply then reaches both the list and the
  // open detail as MailInfoUpdate.
  RoleMail().RequestMailRead(id);
}

void UIMailBoxPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("Exit_Btn"), {this, [] { framework::UIMgr::Instance().HidePanel<UIMailBoxPanel>(); }});
  m_UIMailBoxMainView.Init(GetObject("UIMailBoxMain"));
  // The tabs only carry the dot: there is one page.
  m_tabs.Init(GetObject("TabMenuRoot"), {});
  m_tabs.Select(0);
}

void UIMailBoxPanelView::OnShow() {
  m_UIMailBoxMainView.Show();
  auto& redDots = game::RedDotManager::Instance();
  redDots.AddListener(MailBoxManager::MAIL_TAB_MAIN, {this, &UIMailBoxPanelView::OnRedDot});
  // Applies the current value directly, so the tab's dot is right without waiting for the next
  // change.
  OnRedDot(MailBoxManager::MAIL_TAB_MAIN, redDots.GetValue(MailBoxManager::MAIL_TAB_MAIN));
}

void UIMailBoxPanelView::OnRedDot(const std::string& path, int32_t value) {
  // The size test guards Tab(0) when the tab row is empty.
  if (path == MailBoxManager::MAIL_TAB_MAIN && m_tabs.size() > 0) m_tabs.Tab(0).SetRedDot(value > 0, 0);
}

void UIMailBoxPanelView::OnHide() {
  // Existing may give null, and then there is no listener left to remove.
  if (auto* redDots = game::RedDotManager::Existing()) {
    redDots->RemoveListener(MailBoxManager::MAIL_TAB_MAIN, {this, &UIMailBoxPanelView::OnRedDot});
  }
  m_UIMailBoxMainView.Hide();
}

void UIMailBoxPanelView::OnDispose() {
  // Repeats the removal from OnHide, so a view that is disposed while still showing leaves no
  // listener behind.
  if (auto* redDots = game::RedDotManager::Existing()) {
    redDots->RemoveListener(MailBoxManager::MAIL_TAB_MAIN, {this, &UIMailBoxPanelView::OnRedDot});
  }
  ClearUIButtonOnClick(GetObject("Exit_Btn"));
  m_UIMailBoxMainView.Dispose();
}

// Leaving the mail box brings the main panel back.
void UIMailBoxPanel::OnHide() { framework::UIMgr::Instance().ShowPanel("UIMainPanel"); }

void UIMailBoxDetailPanelView::OnInit() {
  m_itemViews.Init(GetObject("ItemRewardRoot"));
  AddUIButtonOnClick(GetObject("GetBtn"), {this, [this] {
                                             if (m_mailInfo) RoleMail().RequestMailGetReward(m_mailInfo->UID);
                                           }});
  AddUIButtonOnClick(GetObject("DeleteBtn"), {this, [this] {
                                                if (m_mailInfo) RoleMail().RequestMailDelete(m_mailInfo->UID);
                                              }});
  AddUIButtonOnClick(GetObject("TouchLayer"), {this, [] { HideDetail(); }});
  AddUIButtonOnClick(GetObject("Close"), {this, [] { HideDetail(); }});
  auto& events = GameEventController::Instance();
  // Heard from OnInit until OnDispose, thus also while the panel is hidden, which is why both
  // handlers test IsShow.
  events.AddEvent(EGameEventEnum::MailInfoUpdate, {this, &UIMailBoxDetailPanelView::OnMailUpdate});
  events.AddEvent(EGameEventEnum::MailInfoRemove, {this, &UIMailBoxDetailPanelView::OnMailRemove});
}

void UIMailBoxDetailPanelView::OnDispose() {
  if (auto* events = GameEventController::Existing()) events->RemoveEventsOf(this);
  for (const char* button : {"GetBtn", "DeleteBtn", "TouchLayer", "Close"}) ClearUIButtonOnClick(GetObject(button));
  m_mailInfo.reset();
}

void UIMailBoxDetailPanelView::OnShow() {
  // The mail is null when the requested id was not found; the texts and items are then left alone.
  if (!m_mailInfo) return;
  RefreshTexts();
  m_itemViews.Show(m_mailInfo->PropDatas);
}

void UIMailBoxDetailPanelView::RefreshTexts() {
  SetText(GetObject("Title"), m_mailInfo->Title);
  SetText(GetObject("Content"), m_mailInfo->Content);
  SetText(GetObject("Sender"), m_mailInfo->SenderName);
  // A mail without items shows no caption over an empty row.
  SetActive(GetObject("RewardsLabel"), m_mailInfo->HasReward());
  // Exactly one of the two buttons shows. A mail with items offers the claim at status 0 or 1 and
  // the delete at 2; a mail without items offers the delete from the start.
  const bool canClaim = m_mailInfo->HasReward() && !m_mailInfo->IsClaimed();
  SetActive(GetObject("GetBtn"), canClaim);
  SetActive(GetObject("DeleteBtn"), !canClaim);
}

void UIMailBoxDetailPanelView::OnMailUpdate(int64_t id) {
  // The manager writes the status before it raises the event, so the buttons can be worked out
  // from the record. The items are not redrawn, as a status change does not touch them.
  if (IsShow() && m_mailInfo && m_mailInfo->UID == id) RefreshTexts();
}

void UIMailBoxDetailPanelView::OnMailRemove(int64_t id) {
  if (IsShow() && m_mailInfo && m_mailInfo->UID == id) HideDetail();
}

void UIMailBoxDetailPanel::SetParams(const framework::UIParams* params) {
  // Parameters that are null or of another type fail the cast and leave the view's mail unchanged.
  if (const auto* detail = dynamic_cast<const MailDetailData*>(params)) {
    View().SetMail(RoleMail().GetMailInfo(detail->mailId));
  }
}

}  // namespace emberwick::mail
