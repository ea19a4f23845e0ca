// The queue of toasts, and the queue of panels to open when the player is next in the city.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "framework/core/singleton.h"

namespace emberwick::engine {
class RectTransform;
}  // namespace emberwick::engine

namespace emberwick::game {

class TipsSystemManager : public framework::Singleton<TipsSystemManager> {
 public:
  static constexpr size_t CacheMsgMaxCount = 20;

  // A full queue drops its oldest toast.
  void AddMessage(std::string message, float speed = 1);
  void AddMessageWithLocalize(std::string_view languageKey, float speed = 1);
  // Lets at most one toast out every quarter of a second, as the event MessageSystemTip.
  void Update();
  void Clear() { m_tipDatas.clear(); }

  // A banner across the screen above the toasts: while it is shown the toasts stand beneath the place it takes at full
  // size. It is forgotten when its node goes.
  void KeepClearOf(engine::RectTransform& banner);
  std::span<const Handle<engine::RectTransform>> Banners() const { return m_banners; }

  void AddOpenUI(std::string uiName) { m_tipOpenUIs.push_back(std::move(uiName)); }
  // A page of the main screen (EMainMenu), by the panel that its feature shows there; nothing when none does.
  void AddOpenPage(int32_t page);
  bool HaveCheckOpenUI() const { return !m_tipOpenUIs.empty(); }
  // Opens the oldest of those panels.
  void CheckOpenUI();
  // Some panels are pages of the main screen's menu, and open through it: those of the features' entries there.
  static bool IsNeedMainPanelSub(std::string_view name) { return GetMainPanelSubIndex(name).has_value(); }
  static std::optional<int> GetMainPanelSubIndex(std::string_view name);

 private:
  struct TipData {
    std::string Content;
    float Speed = 0;
  };

  std::deque<TipData> m_tipDatas;
  double m_nowTime = 0;
  double m_nextTime = 0;
  std::deque<std::string> m_tipOpenUIs;
  std::vector<Handle<engine::RectTransform>> m_banners;
};

// A toast at the usual speed: of a text's key, or of the text itself.
void ShowTip(std::string_view languageKey);
void ShowTipText(std::string text);

// Which text tells the player about a server's error code.
struct ErrorTip {
  int32_t code;
  std::string_view languageKey;
};

// Shows the error's toast if it has one. True for any error, so a request can end with `if (ShowErrorTip(...))`.
bool ShowErrorTip(int32_t error, std::span<const ErrorTip> tips);

}  // namespace emberwick::game
