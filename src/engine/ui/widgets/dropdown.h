// One choice out of a list that opens on a tap.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/widgets/selectable.h"

namespace emberwick::engine {

class Button;
class Text;

// The open list holds a copy of the item for each option, named Option0, Option1 and so on. An item has a Text
// somewhere in it, and may have a child "Tick", which shows on the chosen one.
class Dropdown final : public Selectable {
 public:
  const std::vector<std::string>& Options() const { return m_options; }
  void SetOptions(std::vector<std::string> options);
  int Value() const { return m_value; }
  // Tells the listeners when this changes anything.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  Signal<int>& OnValueChanged() { return m_onValueChanged; }

  // Takes the list away, if it is open, with no choice made.
  void Close();

  // A tap anywhere in the list but on an item comes here too, and closes it.
  void OnPointerClick(const PointerEvent&) override;
  void Restyle(DrawStyle& style) const override;
  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override;

 private:
  bool IsOpen() const { return m_list && m_list->IsActiveSelf(); }
  void Open();

  std::vector<std::string> m_options;
  int m_value = 0;
  Handle<Text> m_caption;
  Handle<Node> m_list;
  Handle<Button> m_item;
  std::vector<Handle<Node>> m_openItems;
  Signal<int> m_onValueChanged;
};

}  // namespace emberwick::engine
