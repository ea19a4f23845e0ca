/*
 * Shows chat lines in a scroll list and sends the typed ones. The list asks for row count, heights
 * and cells through callbacks that read m_rows, where row 0 is the spacer. A ChatAddMessage event
 * appends a row, makes the spacer as tall as the view, and scrolls to the new row; when that jump
 * ends, the spacer shrinks to the space left over. Sending adds no row itself: it passes the text
 * to ChatManager, and rows come only from the event.
 */
#include "features/social/ui/ui_chat_main_panel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "features/social/chat_send_check.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/filter_helper.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/audio/audio_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::social {

using framework::EGameEventEnum;
using framework::GameEventController;
namespace {

constexpr char kSendSound[] = "chat_send";
// Before the page has been laid out, a row is measured at the width that the template gives the list.
constexpr float kDesignListWidth = 1008;

}  // namespace

void UIChatItemView::OnInit() {
  SetActive(GetObject("SelfViewRoot"), true);
  SetActive(GetObject("OtherViewRoot"), false);
}

void UIChatItemView::SetData(std::shared_ptr<const SMSData> line) {
  m_line = std::move(line);
  // A null line makes both flags false, which hides both halves and gives the spacer its blank
  // cell.
  const bool isSelf = m_line && m_line->IsSelf();
  const bool isOther = m_line && !m_line->IsSelf();
  SetActive(GetObject("SelfViewRoot"), isSelf);
  SetActive(GetObject("OtherViewRoot"), isOther);
  // The hidden half is given empty texts as well, so a cell used again keeps nothing of its former
  // line.
  SetText(GetObject("SelfName"), isSelf ? framework::Localize("ui_chat_self_name") : std::string());
  SetText(GetObject("SelfContent"), isSelf ? m_line->Text() : std::string());
  SetText(GetObject("OtherName"), isOther ? m_line->Name() : std::string());
  SetText(GetObject("OtherContent"), isOther ? m_line->Text() : std::string());
}

float UIChatMainPanelView::RowHeight(const std::string& text, float listWidth) {
  const auto characters = static_cast<float>(Utf16Length(text));
  // A list without a width yet would otherwise lead to a division by zero.
  const float width = listWidth > 0 ? listWidth : kDesignListWidth;
  // For example, 30 characters at width 1008 take 30 * 50 / 1008 = 1.49, so 2 lines, plus 1 for
  // the name: 3 * 54 = 162. An empty text gives 54. The count is in UTF-16 units, so a character
  // outside the basic plane counts as 2.
  return (std::ceil(characters * characterWidth / width) + 1) * characterHeight;
}

void UIChatMainPanelView::OnInit() {
  m_list = GetObject<engine::ScrollList>("ItemScrollView");
  m_input = GetObject<engine::InputField>("InputField");
  m_lineTemplate.Init(GetObject("ChatItemView"));
  // The template stands in the page itself and is hidden; the visible rows are cells obtained from
  // it in CellAt.
  SetActive(GetObject("ChatItemView"), false);
  m_spacerView.Init(GetObject("SpacerCellView"));
  SetActive(GetObject("SpacerCellView"), false);
  AddUIButtonOnClick(GetObject("SendBtn"), {this, &UIChatMainPanelView::OnClickSend});
  // The spacer must be in place before the list gets its source and before ResizeScroller, which
  // uses the first and last row without a test.
  m_rows = {{.cellType = ECellType::Spacer}};
  m_list->SetSource({.count = {this, [this] { return static_cast<int>(m_rows.size()); }},
                     .size = {this, [this](int index) { return m_rows[static_cast<size_t>(index)].cellSize; }},
                     .cell = {this, &UIChatMainPanelView::CellAt}});
  // Goes before ResetSpacer, which needs the total height worked out here.
  ResizeScroller();
  ResetSpacer();
  SetActive(GetObject("EmptyDes"), true);
  // Heard while the page is hidden too, for as long as it lives.
  GameEventController::Instance().AddEvent(
      EGameEventEnum::ChatAddMessage,
      {this, [this](std::shared_ptr<const SMSData> line) { AddNewRow(std::move(line)); }});
}

void UIChatMainPanelView::OnHide() { ChatManager::Instance().UpdateLookTime(); }

void UIChatMainPanelView::OnDispose() {
  // The handler captures this page, so it must be gone before the page is. The controller itself
  // may no longer exist, hence the test.
  if (auto* events = GameEventController::Existing()) events->RemoveEventsOf(this);
  ClearUIButtonOnClick(GetObject("SendBtn"));
  // Cleared before m_rows, because the list's callbacks index into that vector.
  if (m_list) m_list->ClearAll();
  m_rows.clear();
  m_lineTemplate.Dispose();
  m_spacerView.Dispose();
}

engine::ListCell* UIChatMainPanelView::CellAt(int index) {
  // The spacer takes a chat line cell too, so name and content are set on each request, whatever
  // the cell showed before.
  auto* cell = m_list->GetCellView<UIChatItemView>(m_lineTemplate);
  if (index == 0) {
    cell->Root()->SetName("Spacer");
    cell->SetData(nullptr);
  } else {
    cell->Root()->SetName(fmt::format("Cell {}", index));
    cell->SetData(m_rows[static_cast<size_t>(index)].ContentData);
  }
  cell->Show();
  return cell;
}

void UIChatMainPanelView::OnClickSend() {
  const std::string text = m_input->GetText();
  const double now = Clock::Main().GameTime();
  // A refusal leaves the typed text and lastTime alone: the player can correct the line, and a
  // failed try does not lengthen the wait.
  if (const auto refusal = CheckChatLine(text, now, lastTime, framework::FilterHelper::Instance())) {
    const std::string tip = framework::Localize(refusal->tipKey, refusal->waitSeconds);
    return game::ShowTipText(tip);
  }
  m_input->SetText("");
  lastTime = now;
  framework::AudioManager::Instance().PlaySFX(kSendSound);
  ChatManager::Instance().SendChat(text, EChatChannelType::Current);
}

void UIChatMainPanelView::AddNewRow(std::shared_ptr<const SMSData> line) {
  if (!m_list) return;
  // Read before ResizeScroller reloads the list, which works out the new position from it.
  _oldScrollPosition = m_list->ScrollPosition();
  // Measured before the line is moved into the row.
  const float height = RowHeight(line->Text(), m_list->GetRect().Size().x);
  m_rows.push_back({.cellType = ECellType::Text, .ContentData = std::move(line), .cellSize = height});
  SetActive(GetObject("EmptyDes"), false);
  ResizeScroller();
  // The new row's far edge comes to the view's far edge.
  m_list->JumpToDataIndex(static_cast<int>(m_rows.size()) - 1, 1, 1, true, engine::Ease::InOutSine, kJumpSeconds,
                          {this, &UIChatMainPanelView::ResetSpacer});
}

// Works out the height of all text rows, reloads the list with a full-height spacer and sets the
// scroll position so that the older rows do not jump.
void UIChatMainPanelView::ResizeScroller() {
  const float visible = m_list->ViewLength();
  // Must be read before the reload, which changes it.
  const float oldScrollSize = m_list->ScrollSize();
  const float spacing = m_list->Spacing();
  const engine::Insets& padding = m_list->Padding();
  float total = padding.low.y + padding.high.y;
  // Starts at 1 to leave out the spacer, and adds no spacing after the last row: without padding,
  // rows of 108 and 162 with spacing 10 make 280.
  for (size_t i = 1; i < m_rows.size(); ++i) total += m_rows[i].cellSize + (i + 1 < m_rows.size() ? spacing : 0);
  _totalCellSize = total;
  // While the spacer is as tall as the view, the rows above the new one keep their places on screen.
  m_rows.front().cellSize = visible;
  m_list->ReloadData(0);
  // Carries the old distance from the end over to the point where the rows before the new one end.
  // A view at 400 of 400, with a new total of 900 and a new row of 162, goes to 738.
  m_list->SetScrollPosition(_oldScrollPosition - oldScrollSize + (_totalCellSize - m_rows.back().cellSize));
}

void UIChatMainPanelView::ResetSpacer() {
  // Also called when the jump ends, and OnDispose may have emptied the rows by then.
  if (!m_list || m_rows.empty()) return;
  // Fills what the rows leave free: a view of 600 with rows of 280 gives 320, and rows of 700 give
  // 0.
  m_rows.front().cellSize = std::max(m_list->ViewLength() - _totalCellSize, 0.f);
  m_list->ReloadData(1);
}

}  // namespace emberwick::social
