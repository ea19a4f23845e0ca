// The heads of heroes: on foot, on a tower, and on show in the city.
#pragma once

#include "battle/hud/heads/head.h"

namespace emberwick::battle {

class HeroHead : public Head {
 public:
  bool KeepsNumbersOff() const override { return true; }
  void SetHp();
  void SetLevel(int32_t level);
  void SetUpdateEnergy();

 protected:
  void OnAwake() override;

 private:
  void OnStart() override;
  void OnUpdate(float deltaTime) override { m_bar.Update(deltaTime); }

  TrailingBar m_bar;
  BarFlash m_flash;
  Handle<engine::Node> m_energyRootObj;
  Handle<engine::Image> m_energyImage;
};

// Also shows the price of the tower's next level.
class HeroTowerHead final : public HeroHead, public PriceLabel {
  void OnAwake() override;
};

// A speech bubble.
class ShowHeroHead final : public Head {
 public:
  void SetTalkText(const std::string& text);
  // Says the line of that key, in the language of the moment, until CloseTalk.
  void SetTalkKey(std::string key);
  void CloseTalk();

 private:
  void OnAwake() override;
  void OnStart() override { UpdateLevel(); }
  void OnRelease() override;
  void FitTalk(const std::string& text);
  void OnLocalize();

  std::string m_talkKey;
  Handle<engine::TweenAnimation> m_infoRoot;
  Handle<engine::Text> m_talkText;
  Handle<engine::RectTransform> m_talkBg;
};

}  // namespace emberwick::battle
