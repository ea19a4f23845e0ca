// The pieces that several kinds of head share.
#pragma once

#include <string>

#include "engine/tween/tween_animation.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/image.h"
#include "framework/presentation/ui/ui_common_method.h"

namespace emberwick::battle {

// The node of that name anywhere in a head, or its T; null when there is none.
template <class T>
T* FindWidget(const engine::Node& head, std::string_view name) {
  return framework::Maybe<T>(head.FindByName(name));
}

// The colours of a price that is not met, and of one that is.
inline constexpr Color kPriceShortColor{1, 0, 0, 1};
inline constexpr Color kPriceMetColor{0, 1, 0, 1};

// A hit-point bar with a second one behind it, which shows a loss for a moment and then catches up.
class TrailingBar {
 public:
  enum class Style {
    // Changes colour as it empties, and lingers longer.
    Friend,
    Plain,
  };

  // Takes the images "Hp" and "HpLerp" of a head. Without both, the bar does nothing.
  void Bind(const engine::Node& head, Style style);
  void Show(float fraction);
  void Update(float deltaTime);

  static Color FriendColor(float fraction);

 private:
  // What an update of a bar at rest reads comes first, beside the head's own members when the bar is the first of a
  // head's.
  float m_percent = 1;
  float m_trailing = 1;
  float m_cdFillTime = 0;
  float m_sliderT = 0;
  Style m_style = Style::Plain;
  Handle<engine::Image> m_hpImage;
  Handle<engine::Image> m_hpLerp;
};

// The jolt of a bar whose value has changed: the template tweens on "InfoRoot" and "Flash".
class BarFlash {
 public:
  void Bind(const engine::Node& head);
  void Restart();

 private:
  Handle<engine::TweenAnimation> m_infoRoot;
  Handle<engine::TweenAnimation> m_flashRoot;
};

// Makes a head show a price: the text "Coin" within "CoinRoot".
class PriceLabel {
 public:
  void SetConditionTextActive(bool active);
  void SetCoinColor(Color color);
  void SetCoinValue(int32_t value) { SetCoinValue(std::to_string(value)); }
  void SetCoinValue(const std::string& text);
  // The price, in the colour that tells whether `coins` meet it.
  void ShowPrice(int32_t price, int64_t coins);

 protected:
  void BindPriceLabel(const engine::Node& head);

 private:
  Handle<engine::Node> m_coinRoot;
  Handle<engine::Text> m_coin;
};

}  // namespace emberwick::battle
