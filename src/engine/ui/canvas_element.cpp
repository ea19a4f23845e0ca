/*
 * Keeps each enabled element in the list of its node's RectTransform, where the canvas finds it,
 * and applies group styling.
 */
#include "engine/ui/canvas_element.h"

#include "engine/scene/fields.h"

namespace emberwick::engine {

void CanvasElement::OnCreated() { m_rect = GetNode()->GetOrAddComponent<RectTransform>(); }

void CanvasElement::OnEnabled() { m_rect->m_elements.push_back(this); }

void CanvasElement::OnDisabled() {
  // The rectangle may already be gone here, and its list with it.
  if (RectTransform* rect = m_rect.Peek()) std::erase(rect->m_elements, this);
}

void CanvasGroup::Restyle(DrawStyle& style) const {
  // Multiplied, so nested groups fade together: 0.5 within 0.5 gives 0.25.
  style.tint.a *= m_alpha;
  style.grey |= m_grey;
}

void CanvasGroup::Describe(Fields& fields) {
  fields.Add("alpha", m_alpha);
  fields.Add("grey", m_grey);
  fields.Add("hit", m_blocksRaycasts);
}

void Graphic::Describe(Fields& fields) {
  fields.Add("color", m_color);
  fields.Add("hit", m_raycastTarget);
}

}  // namespace emberwick::engine
