/*
 * Listens for loaded languages from creation to destruction, not just while enabled, and looks its
 * key up again each time. The first lookup waits for OnStarted; later ones come from the event or
 * a direct call.
 */
#include "framework/presentation/ui/ui_localized_text.h"

#include "framework/core/text/localization_manager.h"

namespace emberwick::framework {

void UILocalizedText::Describe(engine::Fields& fields) {
  Text::Describe(fields);
  fields.Add("key", KeyString);
}

void UILocalizedText::OnCreated() {
  LocalizationManager::Instance().LoadLanguageComplate.Add({this, &UILocalizedText::OnLocalize});
  Text::OnCreated();
}

void UILocalizedText::OnDestroyed() {
  LocalizationManager::Instance().LoadLanguageComplate.Remove({this, &UILocalizedText::OnLocalize});
}

void UILocalizedText::OnLocalize() {
  if (!KeyString.empty()) SetText(LocalizationManager::Instance().GetValue(KeyString));
}

}  // namespace emberwick::framework
