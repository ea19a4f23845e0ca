/*
 * Drives the launch screen from outside calls for progress and status, and from the fixed step for
 * the tips.
 */
#include "framework/presentation/ui/ui_splash.h"

#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::framework {

void UISplash::SetPre(float per) {
  // Without a slider the percentage is not written either, as it is read back from the slider
  // below: a value of 0.456 shows 46.
  if (!m_slider || std::isnan(per)) return;
  m_slider->SetValue(per);
  UIViewBase::SetText(m_progressLabel, std::to_string(RoundToInt(m_slider->Value() * 100)));
}

void UISplash::SetText(const std::string& text) { UIViewBase::SetText(m_lable, text); }

void UISplash::LoaderTip(const std::string& text) { UIViewBase::SetText(m_loaderTip, text); }

void UISplash::NextPreTip() {
  // Wraps before use, so with three tips the index goes 0, 1, 2, then 3 turns into 0. An empty
  // list leaves the tip text as it is.
  if (m_tipsIdx >= Tips.size()) m_tipsIdx = 0;
  if (!Tips.empty()) LoaderTip(Localize(Tips[m_tipsIdx]));
  ++m_tipsIdx;
}

void UISplash::Describe(engine::Fields& fields) {
  fields.Add("slider", m_slider);
  fields.Add("label", m_lable);
  fields.Add("tip", m_loaderTip);
  fields.Add("progress", m_progressLabel);
  fields.Add("tips", Tips);
  fields.Add("tipSeconds", TipChangeTime);
}

void UISplash::OnCreated() { UIViewBase::SetText(m_progressLabel, "0"); }

void UISplash::OnFixedStep() {
  // OnStarted has shown the first tip, so this waits a full TipChangeTime. Calling NextPreTip from
  // elsewhere does not restart the wait.
  if (m_curTipTime >= TipChangeTime) {
    NextPreTip();
    m_curTipTime = 0;
  }
  m_curTipTime += Clock::Main().DeltaTime();
}

}  // namespace emberwick::framework
