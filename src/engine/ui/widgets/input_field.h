// A box that the player types in.
#pragma once

#include <string>

#include "engine/ui/widgets/selectable.h"

namespace emberwick::engine {

class Text;

// The label fills a masked parent and is moved within it to keep the caret in view. The caret is the label's child.
class InputField final : public Selectable {
 public:
  InputField() { m_pressedScale = 1; }

  const std::string& GetText() const { return m_text; }
  // Tells the listeners when this changes anything.
  void SetText(std::string text);
  // In UTF-16 units; 0 for no limit. It holds for typing only.
  void SetCharacterLimit(int limit) { m_limit = limit; }

  bool IsFocused() const { return m_focused; }
  void Focus();

  Signal<const std::string&>& OnValueChanged() { return m_onValueChanged; }
  // The focus has left: by Enter, by Escape or by a tap elsewhere.
  Signal<const std::string&>& OnEndEdit() { return m_onEndEdit; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected() override;
  void OnKeyboard(const InputEvent& input) override;
  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnKey(Key key);
  void Type(std::string_view typed);
  void Erase(size_t index);
  void Change(std::string text, size_t caret);
  void MoveCaret(size_t index);
  // In the label's local space.
  Vec2 CaretPoint() const;
  size_t IndexNearest(Vec2 point) const;
  void StopEditing();
  void Show();
  void RevealCaret();

  std::string m_text;
  int m_limit = 0;
  bool m_password = false;
  bool m_multiline = false;
  bool m_digitsOnly = false;
  Handle<Text> m_label;
  Handle<Node> m_placeholder;
  Handle<Node> m_caret;

  bool m_focused = false;
  size_t m_caretIndex = 0;       // In code points.
  std::u32string m_composition;  // What an input method shows at the caret, not yet part of the text.
  double m_caretMovedAt = 0;
  Signal<const std::string&> m_onValueChanged;
  Signal<const std::string&> m_onEndEdit;
};

}  // namespace emberwick::engine
