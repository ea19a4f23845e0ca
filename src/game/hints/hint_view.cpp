/*
 * Fills a dialog's texts and buttons from its Hint. The buttons call whichever action the Hint
 * holds at the tap, so a new Hint needs UpdateShow but no new wiring.
 */
#include "game/hints/hint_view.h"

#include "engine/base/text.h"

namespace emberwick::game {

void HintView::OnInit() {
  SetActive(GetObject("ButtonClose"), false);
  AddUIButtonOnClick(GetObject("LeftBtn"), {this, [this] { m_hint.LeftAction(); }});
  AddUIButtonOnClick(GetObject("CenterBtn"), {this, [this] { m_hint.CenterAction(); }});
  AddUIButtonOnClick(GetObject("RightBtn"), {this, [this] { m_hint.RightAction(); }});
}

void HintView::UpdateShow() {
  SetText(GetObject("Title"), m_hint.Title);
  SetText(GetObject("Content"), ReplaceAll(m_hint.Content, "/n", "\n"));
  SetText(GetObject("LeftText"), m_hint.LeftText);
  SetText(GetObject("CenterText"), m_hint.CenterText);
  SetText(GetObject("RightText"), m_hint.RightText);
  SetActive(GetObject("Ribbon"), !m_hint.Title.empty());
  // Tests single bits: Text with Center is 32 + 4 = 36, which shares 4 with Center and nothing
  // with Both's 8, so the centre button stands alone.
  SetActive(GetObject("LeftBtn"), HasBit(m_hint.GHintType, HintType::Both));
  SetActive(GetObject("CenterBtn"), HasBit(m_hint.GHintType, HintType::Center));
  SetActive(GetObject("RightBtn"), HasBit(m_hint.GHintType, HintType::Both));
}

}  // namespace emberwick::game
