// The chat page: the lines that reached it since it was made, newest at the bottom, and the box in which the player
// types the next one. The list holds a spacer row first, which pushes a short history down to the bottom of the view.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_list.h"
#include "features/social/chat_manager.h"
#include "framework/presentation/ui/list_cell_view.h"
#include "framework/presentation/ui/ui_panel_view.h"

namespace emberwick::social {

// One line of the list: the player's own on the right, another sender's on the left. The spacer row is a line cell
// with both halves hidden.
class UIChatItemView : public framework::ListCellView {
 public:
  // Null for the spacer.
  void SetData(std::shared_ptr<const SMSData> line);
  const std::shared_ptr<const SMSData>& Line() const { return m_line; }

 private:
  void OnInit() override;
  void OnDispose() override { m_line.reset(); }

  std::shared_ptr<const SMSData> m_line;
};

// The spacer's own template, which only stands in the page.
class UIChatSpacerItemView : public framework::ListCellView {};

class UIChatMainPanelView : public framework::UIPanelView {
 public:
  enum class ECellType { Spacer = 0, Text = 1 };
  struct Data {
    ECellType cellType = ECellType::Text;
    std::shared_ptr<const SMSData> ContentData;
    float cellSize = 0;
  };

  // What one character and one line of a row take, to size a row before it is drawn.
  static constexpr float characterWidth = 50;
  static constexpr float characterHeight = 54;
  static constexpr float kJumpSeconds = 0.5f;

  // The spacer first, then each line in the order it came.
  const std::vector<Data>& Rows() const { return m_rows; }
  engine::ScrollList& List() const { return *m_list; }
  // A row's height: a line for the name and as many as the text is estimated to take at the list's width.
  static float RowHeight(const std::string& text, float listWidth);
  void OnClickSend();

 private:
  void OnInit() override;
  void OnHide() override;
  void OnDispose() override;
  engine::ListCell* CellAt(int index);
  void AddNewRow(std::shared_ptr<const SMSData> line);
  void ResizeScroller();
  void ResetSpacer();

  Handle<engine::ScrollList> m_list;
  Handle<engine::InputField> m_input;
  UIChatItemView m_lineTemplate;
  UIChatSpacerItemView m_spacerView;
  std::vector<Data> m_rows;
  // Engine seconds of the last sent line.
  double lastTime = 0;
  float _totalCellSize = 0;
  float _oldScrollPosition = 0;
};

}  // namespace emberwick::social
