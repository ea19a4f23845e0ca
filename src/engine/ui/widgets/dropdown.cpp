/*
 * Opens a list by cloning a pattern item for each option, and destroys the clones when it closes.
 * The list node's active flag is the open state, and UISystem is told of each change to it. Every
 * path that sets the value goes through SetValueWithoutNotify, which keeps it in range and the
 * caption in step.
 */
#include "engine/ui/widgets/dropdown.h"

#include <algorithm>

#include "engine/ui/text/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/button.h"

namespace emberwick::engine {

void Dropdown::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("options", m_options);
  fields.Add("value", m_value);
  fields.Add("caption", m_caption);
  fields.Add("list", m_list);
  fields.Add("item", m_item);
}

void Dropdown::OnEnabled() {
  Selectable::OnEnabled();
  Close();
  SetValueWithoutNotify(m_value);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  m_options = std::move(options);
  Close();
  SetValueWithoutNotify(m_value);
}

void Dropdown::SetValue(int index) {
  const int before = m_value;
  SetValueWithoutNotify(index);
  // Compares the values after clamping: with three options and the last chosen, asking for index 9
  // stays at 2 and tells nobody.
  if (m_value != before) m_onValueChanged.Emit(m_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // With no options the upper bound is -1, and the outer max still gives 0. That is why
  // std::clamp, which needs ordered bounds, is not used.
  m_value = std::max(0, std::min(index, static_cast<int>(m_options.size()) - 1));
  if (m_caption) m_caption->SetText(m_options.empty() ? "" : m_options[m_value]);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  // Closing comes before the Interactable check, so a list can be closed even after the dropdown
  // was disabled.
  if (IsOpen()) return Close();
  if (Interactable() && m_list && m_item) Open();
}

void Dropdown::Restyle(DrawStyle& style) const {
  if (!IsOpen()) Selectable::Restyle(style);
}

void Dropdown::Open() {
  for (int i = 0; i < static_cast<int>(m_options.size()); ++i) {
    Node* item = m_item->GetNode()->Clone(m_item->GetNode()->Parent());
    item->SetName("Option" + std::to_string(i));
    item->SetActive(true);
    if (auto* label = item->GetComponentInChildren<Text>()) label->SetText(m_options[i]);
    if (Node* tick = item->Find("Tick")) tick->SetActive(i == m_value);
    const auto choose = [this, i] {
      // Closes first, so listeners to the value find the list gone and may open or refill it.
      Close();
      SetValue(i);
    };
    item->GetComponent<Button>()->OnClick().Add({this, choose});
    m_openItems.emplace_back(item);
  }
  m_list->SetActive(true);
  UISystem::Instance().ListOpened(*this);
}

void Dropdown::Close() {
  for (const Handle<Node>& item : std::exchange(m_openItems, {})) {
    if (item) item->Destroy();
  }
  if (m_list) m_list->SetActive(false);
  UISystem::Instance().ListClosed(*this);
}

}  // namespace emberwick::engine
