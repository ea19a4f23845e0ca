// The feedback panel: the form that sends a feedback, the list of earlier feedback and the detail of one, with the
// player's message and the first answer. The three pages share one template; every request goes to the manager.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/feedback/feed_back_manager.h"
#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "game/kit/screen_life.h"

namespace emberwick::feedback {

// A server time stamp, in milliseconds since 1970, as a date and time in the start-up time zone, written in the
// general form of the device's culture.
std::string FormatFeedBackTime(int64_t timeStamp);

// Unhandled first, and the newest first among equals.
bool FeedBackComesFirst(const FeedBackSmallInfo& a, const FeedBackSmallInfo& b);

// One earlier feedback of the list.
class UIFeedBackInfoItemView : public framework::UIViewBase {
 public:
  using Handler = Delegate<void(int64_t)>;

  void SetData(FeedBackSmallInfoPtr info, Handler onClick);

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override { m_info.reset(); }
  void OnDispose() override;

  FeedBackSmallInfoPtr m_info;
  Handler m_onClick;
};

class UIFeedBackRecordListPanel : public framework::UIPanelView {
 public:
  static constexpr float kCellHeight = 190;

  void Bind(Delegate<> onPanelClose, Delegate<void(int64_t)> lookDetailHandler);
  const std::vector<FeedBackSmallInfoPtr>& Rows() const { return m_rows; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;
  void OnFeedBackListUpdate();

  Delegate<> OnPanelClose;
  Delegate<void(int64_t)> LookDetailHandler;
  std::vector<FeedBackSmallInfoPtr> m_rows;
  framework::GridList<UIFeedBackInfoItemView> m_list;
  game::ScreenLife m_life;
};

class UIFeedBackInfoDetailPanel : public framework::UIPanelView {
 public:
  void Bind(Delegate<> onPanelClose) { OnPanelClose = std::move(onPanelClose); }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override { m_life.Drop(); }
  void OnDispose() override;
  void OnFeedBackDetailUpdate(const std::shared_ptr<FeedBackDetailInfo>& detail);

  Delegate<> OnPanelClose;
  game::ScreenLife m_life;
};

class UIFeedbackPanelView : public framework::UIPanelView {
 public:
  UIFeedBackRecordListPanel& RecordList() { return m_recordList; }
  UIFeedBackInfoDetailPanel& Detail() { return m_detail; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;
  void OnSubmit();
  void OnFeedBackSubmitSuss();
  void LookDetail(int64_t id);
  std::string TextOf(const char* field) const;

  UIFeedBackRecordListPanel m_recordList;
  UIFeedBackInfoDetailPanel m_detail;
  game::ScreenLife m_life;
};

class UIFeedbackPanel : public framework::UIPanelBase<UIFeedbackPanelView> {
 public:
  UIFeedbackPanel() : UIPanelBase("UIFeedbackPanel") {}

 private:
  void OnHide() override;
};

}  // namespace emberwick::feedback
