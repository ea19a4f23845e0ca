/*
 * Fills the friend page from FriendManager. Showing the page copies the list into m_rows and
 * reloads the grid, which fills each cell by index through the callback set in OnInit. A click
 * travels back from the cell to the panel as a friend id.
 */
#include "features/social/ui/ui_friend_panel.h"

#include <fmt/format.h>

#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"

namespace emberwick::social {
namespace {

constexpr char kOnlineColor[] = "#00FF00";
constexpr char kOfflineColor[] = "#FFFFFF";

}  // namespace

void UIFriendItemView::OnInit() { AddUIButtonOnClick(GetObject("Border"), {this, &UIFriendItemView::OnClickBorder}); }

void UIFriendItemView::OnDispose() {
  ClearUIButtonOnClick(GetObject("Border"));
  m_data.reset();
}

// Only stores the friend and the handler; the texts are written in OnShow, so this must come
// before it. A null friend gives id 0.
void UIFriendItemView::SetData(FriendPtr data, Handler onClick) {
  m_data = std::move(data);
  FriendId = m_data ? m_data->FriendId() : 0;
  m_onClick = std::move(onClick);
}

void UIFriendItemView::OnShow() {
  if (!m_data) return;
  SetText(GetObject("Name"), m_data->Name());
  SetText(GetObject("GuildName"), m_data->GuildName());
  SetText(GetObject("Level"), std::to_string(m_data->Level()));
  const bool isOnline = m_data->IsOnline();
  // The color is put into the text as a rich text tag around the localized word.
  SetText(GetObject("Status"), fmt::format("<color={}>{}</color>", isOnline ? kOnlineColor : kOfflineColor,
                                           framework::Localize(isOnline ? "ui_friend_online" : "ui_friend_offline")));
}

void UIFriendItemView::OnClickBorder() {
  // The handler may be empty, for a cell that has not been given data.
  if (m_onClick) m_onClick(FriendId);
}

void UIFriendPanelView::OnInit() {
  m_list.Init(GetObject("ItemScrollView"), GetObject("FriendItemView"), FriendItemHight,
              {this, [this](UIFriendItemView& cell, size_t index) {
                 // Indexes m_rows directly, so the reloaded count must never exceed its size.
                 cell.SetData(m_rows[index], {this, &UIFriendPanelView::OnClickFriendItem});
               }});
}

void UIFriendPanelView::OnShow() {
  const std::vector<FriendPtr>& friends = FriendManager::Instance().GetFriendDataList();
  SetActive(GetObject("EmptyDes"), friends.empty());
  // A copy of the pointers: friends added or removed while the page is open do not shift the
  // indexes that the cells use, and the rows keep their friends alive. It must be set before the
  // reload.
  m_rows = friends;
  m_list.Reload(m_rows.size());
}

void UIFriendPanelView::OnDispose() { m_rows.clear(); }

void UIFriendPanelView::OnClickFriendItem(int64_t friendId) {
  framework::KLog::Info("OnClickFriendItem:{0}", friendId);
  FriendManager::Instance().GetFriendData(friendId);
}

}  // namespace emberwick::social
