/*
 * Runs the feedback form and its two sub-pages, the list of earlier feedback and the detail of
 * one. The outer view owns both pages and switches between them through the delegates it binds,
 * while the pages report only a return or a chosen id. Requests go to RoleFeedBack(), and the
 * answers come back as events rather than return values. A page therefore has to be listening
 * before its request is sent, and its listeners are dropped when it hides.
 */
#include "features/feedback/ui/ui_feedback_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/device/device.h"
#include "engine/ui/widgets/input_field.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/filter_helper.h"
#include "framework/core/time/time_info.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::feedback {

using framework::EGameEventEnum;
namespace {

constexpr const char* kInputFields[] = {"InputField_Title", "InputField_QuestionDes", "InputField_Connect"};

void HidePanel() { framework::UIMgr::Instance().HidePanel<UIFeedbackPanel>(); }

// The masked copy is thrown away and only the result counts, so a hit rejects the text instead of
// sending it with stars.
bool HasKeyword(const std::string& text) {
  std::string masked;
  return framework::FilterHelper::Instance().Filter(text, masked, 1, false, false, "*");
}

}  // namespace

std::string FormatFeedBackTime(int64_t timeStamp) {
  using namespace std::chrono;
  const framework::DateTime time = framework::ClientTimeInfo::Instance().ToDateTime(timeStamp);
  // Rounding down to the day leaves a remainder from 0:00:00 up to 24 hours, even for a time
  // before 1970, so the clock fields are never negative.
  const sys_days day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss clock(floor<seconds>(time - day));
  const auto year = static_cast<int>(date.year());
  const auto month = static_cast<unsigned>(date.month());
  const auto dayOfMonth = static_cast<unsigned>(date.day());
  const auto hour = static_cast<int>(clock.hours().count());
  const auto minute = static_cast<int>(clock.minutes().count());
  const auto second = static_cast<int>(clock.seconds().count());
  // Chinese cultures get year first and a 24-hour clock, as in 2024/3/5 13:07:09; all others get
  // 3/5/2024 1:07:09 PM. Month, day and hour are not padded.
  if (engine::Device::Current().CultureName().starts_with("zh")) {
    return fmt::format("{}/{}/{} {}:{:02}:{:02}", year, month, dayOfMonth, hour, minute, second);
  }
  // Hours 0 and 12 both leave remainder 0 and must read 12: hour 0 gives 12 AM, 12 gives 12 PM and
  // 13 gives 1 PM.
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", month, dayOfMonth, year, hour12, minute, second,
                     hour < 12 ? "AM" : "PM");
}

// Status outweighs time: status 0 created at 100 precedes status 1 created at 900. Two equal
// entries give false both ways, which the sort requires of its comparison.
bool FeedBackComesFirst(const FeedBackSmallInfo& a, const FeedBackSmallInfo& b) {
  if (a.Status != b.Status) return a.Status < b.Status;
  return a.CreateTime > b.CreateTime;
}

void UIFeedBackInfoItemView::OnInit() {
  GetObject("GoBtn");
  // The whole cell is the button. The handler reads m_info at the click, so a cell that SetData
  // has filled again reports its present feedback, and one whose info was reset does nothing.
  AddUIButtonOnClick(Root(), {this, [this] {
                                if (m_info && m_onClick) m_onClick(m_info->Id);
                              }});
}

void UIFeedBackInfoItemView::OnDispose() {
  ClearUIButtonOnClick(Root());
  m_info.reset();
}

void UIFeedBackInfoItemView::SetData(FeedBackSmallInfoPtr info, Handler onClick) {
  m_info = std::move(info);
  m_onClick = std::move(onClick);
}

void UIFeedBackInfoItemView::OnShow() {
  if (!m_info) return;
  SetText(GetObject("Name"), m_info->Title);
  SetText(GetObject("Time"), FormatFeedBackTime(m_info->CreateTime));
  SetText(GetObject("StatusText"), m_info->Status != 0 ? "已处理" : "未处理");
}

void UIFeedBackRecordListPanel::Bind(Delegate<> onPanelClose, Delegate<void(int64_t)> lookDetailHandler) {
  OnPanelClose = std::move(onPanelClose);
  LookDetailHandler = std::move(lookDetailHandler);
}

void UIFeedBackRecordListPanel::OnInit() {
  AddUIButtonOnClick(GetObject("Return"), {this, [this] {
                                             if (OnPanelClose) OnPanelClose();
                                           }});
  // The callback reads m_rows by index without a bounds check, so the count passed to Reload must
  // match the size of m_rows.
  m_list.Init(GetObject("ItemScrollView"), GetObject("FeedBackInfoView"), kCellHeight,
              {this, [this](UIFeedBackInfoItemView& cell, size_t index) {
                 cell.SetData(m_rows[index], {this, [this](int64_t id) {
                                                if (LookDetailHandler) LookDetailHandler(id);
                                              }});
               }});
}

void UIFeedBackRecordListPanel::OnShow() {
  // Listening comes before the request so that the update cannot be missed, however soon it is
  // raised.
  m_life.Listen(EGameEventEnum::FeedBackListUpdate, {this, &UIFeedBackRecordListPanel::OnFeedBackListUpdate});
  RoleFeedBack().RequestFeedBackList();
  m_list.Reload(m_rows.size());
}

void UIFeedBackRecordListPanel::OnFeedBackListUpdate() {
  m_rows.clear();
  std::vector<FeedBackSmallInfoPtr>& list = RoleFeedBack().GetFeedBackList();
  if (!list.empty()) {
    // This reorders the manager's own vector, since list is a reference to it. Entries equal in
    // status and time keep their order; m_rows then copies the shared pointers, not the records.
    std::ranges::stable_sort(
        list, [](const FeedBackSmallInfoPtr& a, const FeedBackSmallInfoPtr& b) { return FeedBackComesFirst(*a, *b); });
    m_rows = list;
  }
  SetActive(GetObject("EmptyTip"), list.empty());
  m_list.Reload(m_rows.size());
}

// The rows go before the reload to zero, so the list never counts rows that are gone. The next
// OnShow asks for the list afresh.
void UIFeedBackRecordListPanel::OnHide() {
  m_rows.clear();
  m_list.Reload(0);
  m_life.Drop();
}

void UIFeedBackRecordListPanel::OnDispose() {
  m_life.Drop();
  m_rows.clear();
  ClearUIButtonOnClick(GetObject("Return"));
}

void UIFeedBackInfoDetailPanel::OnInit() {
  GetObject("ItemScrollView");
  GetObject("FeedBackInfoView");
  AddUIButtonOnClick(GetObject("Return"), {this, [this] {
                                             if (OnPanelClose) OnPanelClose();
                                           }});
}

void UIFeedBackInfoDetailPanel::OnShow() {
  m_life.Listen(EGameEventEnum::FeedBackDetailUpdate, {this, &UIFeedBackInfoDetailPanel::OnFeedBackDetailUpdate});
}

void UIFeedBackInfoDetailPanel::OnDispose() {
  m_life.Drop();
  ClearUIButtonOnClick(GetObject("Return"));
}

// Node 0 is the player's message and node 1 the first answer. With one node the answer block is
// hidden; with three, the third is not shown. A null detail leaves the page as it was.
void UIFeedBackInfoDetailPanel::OnFeedBackDetailUpdate(const std::shared_ptr<FeedBackDetailInfo>& detail) {
  if (!detail) return;
  SetText(GetObject("TitleText"), detail->Title);
  const std::vector<FeedBackDetailNode>& nodes = detail->FeedBackDetailList;
  // A feedback without nodes shows blank texts and no answer block.
  SetText(GetObject("MainContent"), nodes.empty() ? std::string() : nodes[0].Content);
  SetText(GetObject("MainTime"), nodes.empty() ? std::string() : FormatFeedBackTime(nodes[0].CreateTime));
  const bool answered = nodes.size() >= 2;
  SetActive(GetObject("ReplayInfoView"), answered);
  if (!answered) return;
  SetText(GetObject("ReplyContent"), nodes[1].Content);
  SetText(GetObject("ReplyTime"), FormatFeedBackTime(nodes[1].CreateTime));
}

void UIFeedbackPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("Touch"), {this, [] { HidePanel(); }});
  AddUIButtonOnClick(GetObject("ButtonClose"), {this, [] { HidePanel(); }});
  AddUIButtonOnClick(GetObject("Submit"), {this, &UIFeedbackPanelView::OnSubmit});
  AddUIButtonOnClick(GetObject("FeedBackBtn"), {this, [this] {
                                                  m_recordList.Show();
                                                  SetActive(GetObject("MainRoot"), false);
                                                }});
  m_recordList.Init(GetObject("RecordList"));
  // Binding after Init works because the button handlers read their delegates only when clicked.
  // Return on the list leads to the form, and return on the detail leads back to the list.
  m_recordList.Bind({this,
                     [this] {
                       m_recordList.Hide();
                       m_detail.Hide();
                       SetActive(GetObject("MainRoot"), true);
                     }},
                    {this, &UIFeedbackPanelView::LookDetail});
  m_detail.Init(GetObject("FeedBackInfoDetail"));
  m_detail.Bind({this, [this] {
                   m_recordList.Show();
                   m_detail.Hide();
                   SetActive(GetObject("MainRoot"), false);
                 }});
  // Both sub-pages start hidden, so the form is the first page seen.
  m_recordList.Hide();
  m_detail.Hide();
}

void UIFeedbackPanelView::OnShow() {
  m_life.Listen(EGameEventEnum::FeedBackSubmitSuss, {this, &UIFeedbackPanelView::OnFeedBackSubmitSuss});
  SetActive(GetObject("MainRoot"), true);
}

// Hiding both sub-pages here and showing MainRoot in OnShow makes each opening start at the form,
// whichever page was left open.
void UIFeedbackPanelView::OnHide() {
  m_recordList.Hide();
  m_detail.Hide();
  m_life.Drop();
}

void UIFeedbackPanelView::OnDispose() {
  m_life.Drop();
  // These names must match the buttons wired in OnInit; a button added there needs its entry here.
  for (const char* button : {"Touch", "ButtonClose", "Submit", "FeedBackBtn"}) ClearUIButtonOnClick(GetObject(button));
  m_recordList.Dispose();
  m_detail.Dispose();
}

// A missing field reads as empty text, so a template without the title or description field ends
// in the empty tip instead of a null access.
std::string UIFeedbackPanelView::TextOf(const char* field) const {
  const auto* input = GetObject<engine::InputField>(field);
  return input ? input->GetText() : std::string();
}

// Title and description are required and filtered, and the first failing check ends the submit
// with its tip. The contact may be empty. The fields keep their text until the success event, so a
// refused text can be corrected.
void UIFeedbackPanelView::OnSubmit() {
  const std::string title = TextOf("InputField_Title");
  const std::string description = TextOf("InputField_QuestionDes");
  if (title.empty() || description.empty()) return game::ShowTip("ui_feedback_question_empty");
  if (HasKeyword(title) || HasKeyword(description)) return game::ShowTip("ui_feedback_question_text_err");
  RoleFeedBack().RequestSubmitFeedBack(title, description, TextOf("InputField_Connect"));
}

void UIFeedbackPanelView::OnFeedBackSubmitSuss() {
  for (const char* field : kInputFields) {
    if (auto* input = GetObject<engine::InputField>(field)) input->SetText("");
  }
}

void UIFeedbackPanelView::LookDetail(int64_t id) {
  // The detail page is shown before the request because its OnShow registers the listener for the
  // answer.
  m_recordList.Hide();
  m_detail.Show();
  RoleFeedBack().RequestFeedBackDetail(id);
}

// The main screen is requested from the panel's own hide step, so both close buttons lead to it
// without doing so themselves.
void UIFeedbackPanel::OnHide() { framework::UIMgr::Instance().ShowPanel("UIMainPanel"); }

}  // namespace emberwick::feedback
