/*
 * Connects the agreement screen's nodes under a given root to the two handlers its owner supplies.
 * Init must come first, since the other methods work on the root it stores. Hide also switches the
 * web canvas off, so the next Show starts without it until ShowWeb is called.
 */
#include "app/launcher/ui_agreement_view.h"

#include "engine/ui/widgets/button.h"
#include "framework/presentation/ui/ui_common_method.h"

namespace emberwick::app {
namespace {

using UI = framework::UICommonMethod;

constexpr std::string_view kAgree = "Affirm(Button)";
constexpr std::string_view kDisagree = "Cancel(Button)";
constexpr std::string_view kButtons[] = {"XieYi1", "XieYi2", kAgree, kDisagree};

}  // namespace

void UIAgreementView::Init(engine::Node* root) {
  m_root = root;
  // The lambda reads the handler at the click, so one assigned after Init still takes effect.
  UI::UIButtonAddOnClick(UI::FindGameObject(root, kAgree), {this, [this] { AgreeHandler(); }});
  UI::UIButtonAddOnClick(UI::FindGameObject(root, kDisagree), {this, [this] { DisAgreeHandler(); }});
}

void UIAgreementView::Show() { UI::Show(m_root); }

void UIAgreementView::Hide() {
  UI::Hide(m_root);
  HideWeb();
}

void UIAgreementView::SetWebActive(bool active) {
  UI::SetActive(UI::FindGameObject(m_root, "Canvas"), active);
  UI::SetActive(UI::FindGameObject(m_root, "Canvas/Image"), active);
}

void UIAgreementView::Release() {
  AgreeHandler = DisAgreeHandler = nullptr;
  for (const std::string_view button : kButtons) UI::UIButtonClear(UI::FindGameObject(m_root, button));
  m_root.Reset();
}

}  // namespace emberwick::app
