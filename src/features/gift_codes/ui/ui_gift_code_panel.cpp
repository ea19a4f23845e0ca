/*
 * Passes the typed code to GiftCodeManager and closes on either the close button or the touch
 * layer. The panel checks nothing itself, so even an empty field reaches the manager and its tips.
 */
#include "features/gift_codes/ui/ui_gift_code_panel.h"

#include "engine/ui/widgets/input_field.h"
#include "features/gift_codes/gift_code_manager.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::gift_codes {
namespace {

constexpr const char* kButtons[] = {"ButtonClose", "TouchLayer", "SubmitBtn"};

void HidePanel() { framework::UIMgr::Instance().HidePanel<UIGiftCodePanel>(); }

}  // namespace

void UIGiftCodePanelView::OnInit() {
  AddUIButtonOnClick(GetObject("ButtonClose"), {this, [] { HidePanel(); }});
  AddUIButtonOnClick(GetObject("TouchLayer"), {this, [] { HidePanel(); }});
  AddUIButtonOnClick(GetObject("SubmitBtn"), {this, [this] {
                                                const auto* input = GetObject<engine::InputField>("CodeInput");
                                                if (input)
                                                  GiftCodeManager::Instance().RequestSubmitGiftCode(input->GetText());
                                              }});
}

// Clearing on hide makes the next opening start empty. A refused code stays in the field for
// correction, since only a success makes the push handler hide the panel.
void UIGiftCodePanelView::OnHide() {
  if (auto* input = GetObject<engine::InputField>("CodeInput")) input->SetText("");
}

void UIGiftCodePanelView::OnDispose() {
  for (const char* button : kButtons) ClearUIButtonOnClick(GetObject(button));
}

}  // namespace emberwick::gift_codes
