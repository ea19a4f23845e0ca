// The friend page: the friends in display order, online first, or a note that there are none. It reads the list each
// time it is shown, and does not follow the friend events.
#pragma once

#include <cstdint>
#include <vector>

#include "features/social/friend_manager.h"
#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_view.h"

namespace emberwick::social {

// One friend: name, guild, level and whether they are online.
class UIFriendItemView : public framework::UIViewBase {
 public:
  using Handler = Delegate<void(int64_t)>;

  void SetData(FriendPtr data, Handler onClick);
  void OnClickBorder();

  int64_t FriendId = 0;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnDispose() override;

  FriendPtr m_data;
  Handler m_onClick;
};

class UIFriendPanelView : public framework::UIPanelView {
 public:
  static constexpr int32_t numberOfCellsPerRow = 1;
  static constexpr float FriendItemHight = 114;

  const std::vector<FriendPtr>& Rows() const { return m_rows; }
  // Null while that friend is out of view.
  UIFriendItemView* CellAt(size_t index) const { return m_list.CellAt(index); }
  void OnClickFriendItem(int64_t friendId);

 private:
  void OnInit() override;
  void OnShow() override;
  void OnDispose() override;

  std::vector<FriendPtr> m_rows;
  framework::GridList<UIFriendItemView> m_list;
};

}  // namespace emberwick::social
