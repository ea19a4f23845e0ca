/*
 * Shows either the first guide's prompt or the pointer at the current step's widget. For a
 * pointer, the view lifts the widget above the overlay and listens to its button; a tap there or
 * within the frame advances the guide. Hiding or disposing undoes the lift.
 */
#include "game/guide/ui/ui_guide_panel.h"

#include "game/guide/guide_manager.h"

namespace emberwick::game {

// The step may have ended while the template was loading.
void UIGuidePanel::OnShow() {
  const GuideManager& guide = GuideManager::Instance();
  if (!guide.OffersFirstGuide() && !guide.TargetObj()) Hide();
}

void UIGuidePanelView::OnInit() {
  m_normalPanelView.Init(GetObject("NormalRoot"));
  m_normalPanelView.SetClickCallBack({this, &UIGuidePanelView::OnClickBB});
  for (const char* button : {"TouchLayer", "ConfirmBtn"}) {
    AddUIButtonOnClick(GetObject(button), {this, [] { GuideManager::Instance().TriggerFirstGuide(); }});
  }
}

void UIGuidePanelView::OnShow() {
  const GuideManager& guide = GuideManager::Instance();
  const bool isPrompt = guide.OffersFirstGuide();
  SetActive(GetObject("ConfirmTips"), isPrompt);
  // The prompt may have no target, so it returns before TargetObj is dereferenced.
  if (isPrompt) return m_normalPanelView.Hide();
  Lift(*guide.TargetObj());
  m_normalPanelView.PointAt(*guide.TargetObj(), *guide.CurrentStepCfg());
}

void UIGuidePanelView::OnHide() {
  PutBack();
  m_normalPanelView.Hide();
}

void UIGuidePanelView::OnDispose() {
  PutBack();
  m_normalPanelView.Dispose();
}

void UIGuidePanelView::Lift(engine::Node& target) {
  constexpr int kAboveOverlay = 5005;
  // Must come before GetOrAddComponent, or an added canvas would pass for the widget's own.
  if (const auto* own = target.GetComponent<engine::Canvas>()) m_targetOrder = own->SortingOrder();
  m_targetCanvas = target.GetOrAddComponent<engine::Canvas>();
  m_targetCanvas->SetSortingOrder(kAboveOverlay);
  m_targetButton = target.GetComponent<engine::Button>();
  if (m_targetButton) m_targetButton->OnClick().Add({this, &UIGuidePanelView::OnClickBB});
}

void UIGuidePanelView::PutBack() {
  if (m_targetButton) m_targetButton->OnClick().Remove({this, &UIGuidePanelView::OnClickBB});
  if (m_targetCanvas) {
    // Tests whether an order was stored, not its value, so an own order of 0 is restored too. No
    // stored order means that Lift added the canvas.
    m_targetOrder ? m_targetCanvas->SetSortingOrder(*m_targetOrder) : m_targetCanvas->DestroyComponent();
  }
  // Clearing the three makes a second call harmless, as when OnDispose follows OnHide.
  m_targetButton.Reset();
  m_targetCanvas.Reset();
  m_targetOrder.reset();
}

void UIGuidePanelView::OnClickBB() { GuideManager::Instance().StartNextStep(); }

}  // namespace emberwick::game
