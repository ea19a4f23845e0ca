// The launch screen: a progress bar with its percentage, a status line, and tips that take turns.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"

namespace emberwick::framework {

class UISplash : public engine::Component {
 public:
  void SetPre(float per);
  void SetText(const std::string& text);
  void LoaderTip(const std::string& text);
  void NextPreTip();

  void Describe(engine::Fields& fields) override;

  // Localisation keys.
  std::vector<std::string> Tips;
  float TipChangeTime = 8;

 private:
  void OnCreated() override;
  void OnStarted() override { NextPreTip(); }
  void OnFixedStep() override;

  Handle<engine::Slider> m_slider;
  Handle<engine::Text> m_lable;
  Handle<engine::Text> m_loaderTip;
  Handle<engine::Text> m_progressLabel;
  float m_curTipTime = 0;
  size_t m_tipsIdx = 0;
};

}  // namespace emberwick::framework
