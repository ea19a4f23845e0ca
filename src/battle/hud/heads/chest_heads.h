// The heads of chests and obstacles: a price, a tip and a countdown.
#pragma once

#include "battle/hud/heads/head.h"

namespace emberwick::battle {

class ChestHead : public Head, public PriceLabel {
 public:
  // Only a chest shows hit points.
  void SetHp();
  void SetLevel(int32_t level) { ShowLevel(level); }
  // The time until the chest comes back.
  void SetTimeText(const std::string& text);
  void SetTimeTextActive(bool active);
  void SetNeedCoinTipActive(bool active);

 protected:
  void OnAwake() override;

  Handle<engine::Node> m_needTipRoot;

 private:
  void OnStart() override;
  void OnUpdate(float deltaTime) override { m_bar.Update(deltaTime); }

  TrailingBar m_bar;
  Handle<engine::Node> m_timeRoot;
  Handle<engine::Text> m_timeText;
};

class HeroChestHead final : public ChestHead {};

// Of what takes a while to open, and may be paid for in items.
class CountdownHead : public ChestHead {
 public:
  // A sprite of "HeadAtlas", shown beside the price.
  void SetResourceIcon(const std::string& spriteName);
  // A tip that is showing stays as it is.
  void NeedTips(const std::string& text);
  void DisableTips();

  void SetActiveColdTimeRoot(bool active);
  // Shown to a tenth of a second.
  void SetColdTime(float seconds);
  void SetColdTimeProgress(float progress);

 private:
  void OnAwake() override;

  Handle<engine::Image> m_needItemIcon;
  Handle<engine::Text> m_needTipText;
  Handle<engine::Node> m_coldTimeRoot;
  Handle<engine::Image> m_coldTimeSlider;
  Handle<engine::Text> m_coldTimeText;
};

class MonsterChestHead final : public CountdownHead {};
class ObstacleHead final : public CountdownHead {};

}  // namespace emberwick::battle
