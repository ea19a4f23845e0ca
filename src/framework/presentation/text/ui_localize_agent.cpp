/*
 * Translates the Text beside it when created, at each enabling and whenever a language finishes
 * loading, listening for the latter only while enabled.
 */
#include "framework/presentation/text/ui_localize_agent.h"

#include "engine/scene/fields.h"
#include "engine/ui/text/text.h"
#include "framework/core/text/localization_manager.h"

namespace emberwick::framework {

void UILocalizeAgent::OnLocalize() {
  auto* text = GetNode()->GetComponent<engine::Text>();
  if (!text) return;
  // Captured before the first SetText, which overwrites the template's text; later calls keep
  // translating from this key, not from an earlier translation.
  if (m_key.empty()) m_key = text->GetText();
  if (!m_key.empty()) text->SetText(LocalizationManager::Instance().GetValue(m_key));
}

void UILocalizeAgent::Describe(engine::Fields& fields) { fields.Add("key", m_key); }

void UILocalizeAgent::OnEnabled() {
  LocalizationManager::Instance().LoadLanguageComplate.Add({this, &UILocalizeAgent::OnLocalize});
  // The language may have changed while it was not listening.
  OnLocalize();
}

void UILocalizeAgent::OnDisabled() {
  // Null once the manager is gone, and then there is no subscription left to remove.
  auto* texts = LocalizationManager::Existing();
  if (texts) texts->LoadLanguageComplate.Remove({this, &UILocalizeAgent::OnLocalize});
}

}  // namespace emberwick::framework
