// The mail box's screens: the list of mails with its claim-all and delete-all buttons, and the detail of one mail.
// Every action goes to the mail box manager; the screens only show what it holds.
#pragma once

#include <cstdint>
#include <vector>

#include "features/mail/mail_box_manager.h"
#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "framework/presentation/ui/ui_params.h"
#include "game/kit/reward_row.h"
#include "game/kit/screen_life.h"
#include "game/kit/tab_view.h"
#include "game/kit/ui_item_view.h"

namespace emberwick::mail {

// Carries the id and not the record, so the detail looks the mail up in the manager when its
// parameters are set.
class MailDetailData : public framework::UIParams {
 public:
  explicit MailDetailData(int64_t id = 0) : mailId(id) {}

  int64_t mailId;
};

// One mail of the list.
class UIMailBoxInfoItemView : public framework::UIViewBase {
 public:
  using Handler = Delegate<void(int64_t)>;

  // The mail may be null: the cell then draws nothing and ignores taps.
  void SetData(MailInfoPtr info, Handler onClick);
  const MailInfoPtr& Mail() const { return m_mailInfo; }

 private:
  void OnInit() override;
  void OnShow() override;
  // Lets go of the record while hidden, so the cell must be given its mail again before the next
  // show.
  void OnHide() override { m_mailInfo.reset(); }
  void OnDispose() override;

  MailInfoPtr m_mailInfo;
  Handler m_onClick;
  game::RewardRow<game::UIItemView> m_itemViews;
};

// The page with the list. It works on its own copy of the mail pointers, which Reload fills and
// OnHide empties; the records themselves are shared with the manager.
class UIMailBoxMainView : public framework::UIPanelView {
 public:
  static constexpr int32_t numberOfCellsPerRow = 1;
  static constexpr float kCellHeight = 224;

  const std::vector<MailInfoPtr>& Rows() const { return m_mailInfos; }
  UIMailBoxInfoItemView* CellAt(size_t index) const { return m_list.CellAt(index); }
  engine::ScrollList& List() const { return m_list.List(); }
  void OnClickMailItem(int64_t id);

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;
  // Keeps m_mailInfos and the list's row count in step. Code that changes the one must also update
  // the other.
  void Reload();

  // Element i belongs to cell i, in the order that the manager's sort left.
  std::vector<MailInfoPtr> m_mailInfos;
  framework::GridList<UIMailBoxInfoItemView> m_list;
  game::ScreenLife m_life;
};

// The frame around the page. It holds the page as a plain member, so it has to pass on init, show,
// hide and dispose itself.
class UIMailBoxPanelView : public framework::UIPanelView {
 public:
  UIMailBoxMainView& MainView() { return m_UIMailBoxMainView; }
  const game::TabRow& Tabs() const { return m_tabs; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;
  void OnRedDot(const std::string& path, int32_t value);

  UIMailBoxMainView m_UIMailBoxMainView;
  game::TabRow m_tabs;
};

class UIMailBoxPanel : public framework::UIPanelBase<UIMailBoxPanelView> {
 public:
  UIMailBoxPanel() : UIPanelBase("UIMailBoxPanel") {}

 private:
  void OnHide() override;
};

// Shows the mail given to SetMail. The record is dropped on hide, so each opening needs a new
// SetMail.
class UIMailBoxDetailPanelView : public framework::UIPanelView {
 public:
  void SetMail(MailInfoPtr info) { m_mailInfo = std::move(info); }
  const MailInfoPtr& Mail() const { return m_mailInfo; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override { m_mailInfo.reset(); }
  void OnDispose() override;
  // Needs a mail: it reads m_mailInfo without a test, and both callers check it first.
  void RefreshTexts();
  void OnMailUpdate(int64_t id);
  void OnMailRemove(int64_t id);

  // While the manager holds the same record, its status changes are visible here without copying.
  MailInfoPtr m_mailInfo;
  game::RewardRow<game::UIItemView> m_itemViews;
};

class UIMailBoxDetailPanel : public framework::UIPanelBase<UIMailBoxDetailPanelView> {
 public:
  UIMailBoxDetailPanel() : UIPanelBase("UIMailBoxDetailPanel") {}

  void SetParams(const framework::UIParams* params) override;
};

}  // namespace emberwick::mail
