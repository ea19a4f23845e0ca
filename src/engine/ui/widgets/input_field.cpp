/*
 * Edits a UTF-8 string through a caret counted in code points, and shows it in a label that slides
 * to keep the caret visible. Edits go through Change, which stores the text, moves the caret,
 * redraws and only then tells the listeners. Text still being composed is kept apart and merged in
 * only for display. Selection starts and ends the editing, and the caret's place is read back from
 * the label's layout.
 */
#include "engine/ui/widgets/input_field.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_system.h"

namespace emberwick::engine {
namespace {

constexpr char32_t kPasswordDot = U'●';
constexpr double kBlinkSeconds = 1;
constexpr float kCaretMargin = 4;
// Comes to 1 - 0.625 = 0.375, so 13.5 above the baseline at font size 36.
constexpr float kLineMiddle = kBaseline - kLineHeight / 2;  // Above the baseline, in font sizes.

}  // namespace

void InputField::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("text", m_text);
  fields.Add("limit", m_limit);
  fields.Add("password", m_password);
  fields.Add("multiline", m_multiline);
  fields.Add("digits", m_digitsOnly);
  fields.Add("label", m_label);
  fields.Add("placeholder", m_placeholder);
  fields.Add("caret", m_caret);
}

void InputField::OnEnabled() {
  Selectable::OnEnabled();
  // Without this, markup that the player types would be read as formatting instead of shown.
  m_label->SetRichText(false);
  Show();
}

void InputField::OnDisabled() {
  StopEditing();
  Selectable::OnDisabled();
}

void InputField::SetText(std::string text) { Change(std::move(text), SIZE_MAX); }

void InputField::Focus() {
  UISystem::Instance().Pointer().Select(GetNode());
  OnSelect();
}

void InputField::OnSelect() {
  m_focused = Interactable();
  MoveCaret(SIZE_MAX);
}

void InputField::OnDeselect() {
  // A field that was not being edited, or that OnDisabled has already stopped, reports no end of
  // editing.
  if (!m_focused) return;
  StopEditing();
  Show();
  // Passes a copy, so a listener that calls SetText does not change the string under the listeners
  // after it.
  m_onEndEdit.Emit(std::string(m_text));
}

void InputField::StopEditing() {
  if (std::exchange(m_focused, false)) Input::Instance().StopTyping();
  m_composition.clear();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  const size_t index = IndexNearest(m_label->GetRect().ScreenToLocal(event.position));
  m_focused = Interactable();
  MoveCaret(index);
}

void InputField::OnUpdateSelected() {
  if (!m_focused) return;
  // Counts from the caret's last move, so it shows for the first half second after each keystroke
  // and never blinks out while moving.
  const double phase = std::fmod(Clock::Main().UnscaledTime() - m_caretMovedAt, kBlinkSeconds);
  if (m_caret) m_caret->SetActive(phase < kBlinkSeconds / 2);
  Input::Instance().StartTyping(m_label->GetRect().LocalToScreen(CaretPoint()));
}

void InputField::OnKeyboard(const InputEvent& input) {
  if (!m_focused) return;
  if (input.type == InputEvent::Type::Text) {
    // The finished text replaces the composition, which would otherwise be drawn beside it.
    m_composition.clear();
    Type(input.text);
  } else if (input.type == InputEvent::Type::Composition) {
    m_composition = DecodeUtf8(input.text);
    Show();
  } else if (m_composition.empty()) {
    // While an input method composes, the keys are its own.
    OnKey(input.key);
  }
}

void InputField::OnKey(Key key) {
  const Vec2 line(0, kLineHeight * m_label->FontSize());
  if (key == Key::Enter && m_multiline) return Type("\n");
  if (key == Key::Enter || key == Key::Escape) return UISystem::Instance().Pointer().Select(nullptr);
  if (key == Key::Backspace && m_caretIndex > 0) return Erase(m_caretIndex - 1);
  if (key == Key::Delete) return Erase(m_caretIndex);
  if (key == Key::Left && m_caretIndex > 0) return MoveCaret(m_caretIndex - 1);
  if (key == Key::Right) return MoveCaret(m_caretIndex + 1);
  // Local y grows upwards, so the line above is at a larger y.
  if (key == Key::Up) return MoveCaret(IndexNearest(CaretPoint() + line));
  if (key == Key::Down) return MoveCaret(IndexNearest(CaretPoint() - line));
  if (key == Key::Home) return MoveCaret(0);
  if (key == Key::End) return MoveCaret(SIZE_MAX);
}

void InputField::Type(std::string_view typed) {
  std::u32string text = DecodeUtf8(m_text);
  size_t caret = m_caretIndex;
  size_t length = Utf16Length(m_text);
  for (const char32_t character : DecodeUtf8(typed)) {
    const bool printable = character >= U' ' || (character == U'\n' && m_multiline);
    if (m_digitsOnly ? character < U'0' || character > U'9' : !printable) continue;
    // Characters above 0xFFFF take two UTF-16 units. With a limit of 5 and 4 units used, such a
    // character would make 6, so typing stops there; what was inserted before it stays.
    length += character > 0xFFFF ? 2 : 1;
    if (m_limit > 0 && length > static_cast<size_t>(m_limit)) break;
    text.insert(caret++, 1, character);
  }
  Change(EncodeUtf8(text), caret);
}

void InputField::Erase(size_t index) { Change(EncodeUtf8(DecodeUtf8(m_text).erase(index, 1)), index); }

void InputField::Change(std::string text, size_t caret) {
  const bool changed = text != m_text;
  m_text = text;
  // Must follow the assignment: it clamps the caret to the new text, and Show would throw on
  // inserting the composition past the end.
  MoveCaret(caret);
  if (changed) m_onValueChanged.Emit(text);
}

void InputField::MoveCaret(size_t index) {
  m_caretIndex = std::min(index, DecodeUtf8(m_text).size());
  m_caretMovedAt = Clock::Main().UnscaledTime();
  Show();
}

Vec2 InputField::CaretPoint() const {
  const TextLayout& layout = m_label->CurrentLayout();
  // The caret stands after the composition, hence the added length. The end of the text has a pen
  // too, so the last index is valid.
  const Vec2 pen = layout.pens[std::min(m_caretIndex + m_composition.size(), layout.pens.size() - 1)];
  return m_label->GetRect().LocalRect().min + pen + Vec2(0, kLineMiddle * layout.fontSize);
}

size_t InputField::IndexNearest(Vec2 point) const {
  const TextLayout& layout = m_label->CurrentLayout();
  const Vec2 pen = point - m_label->GetRect().LocalRect().min - Vec2(0, kLineMiddle * layout.fontSize);
  // The nearest line first, then the nearest place in it.
  const auto distance = [&](Vec2 other) { return std::pair(std::abs(other.y - pen.y), std::abs(other.x - pen.x)); };
  // Pairs compare by their first member, so a pen on the nearest line wins however far away it is
  // sideways.
  return std::ranges::min_element(layout.pens, {}, distance) - layout.pens.begin();
}

void InputField::Show() {
  std::u32string shown = DecodeUtf8(m_text).insert(m_caretIndex, m_composition);
  // One dot for each code point keeps the label's pens in step with caret indices.
  if (m_password) shown.assign(shown.size(), kPasswordDot);
  m_label->SetText(EncodeUtf8(shown));
  if (m_placeholder) m_placeholder->SetActive(shown.empty());
  if (m_caret) m_caret->SetActive(m_focused);
  m_focused ? RevealCaret() : m_label->GetRect().SetAnchoredPosition(Vec2(0));
}

// Works from the caret's place within the label, so the current offset does not matter. With a
// label spanning 0 to 200 the view ends at 196: a caret at 230 moves the label by -34, and one at
// 100 puts it back at 0.
void InputField::RevealCaret() {
  RectTransform& label = m_label->GetRect();
  const Vec2 caret = CaretPoint();
  if (m_caret) m_caret->SetLocalPosition(Vec3(caret, 0));

  // The caret point is the middle of its line, so half a line of margin keeps the whole line in
  // view.
  const Vec2 margin(kCaretMargin, m_multiline ? kLineHeight * m_label->FontSize() / 2 : 0);
  const Rect view = Insets{margin, margin}.Shrink(label.LocalRect());
  // The label only ever moves left or up, and no further than it has to.
  label.SetAnchoredPosition({std::min(0.f, view.max.x - caret.x), std::max(0.f, view.min.y - caret.y)});
}

}  // namespace emberwick::engine
