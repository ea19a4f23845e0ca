/*
 * Holds toasts in a queue and releases them one at a time, spaced out, as MessageSystemTip events
 * that the tips panel listens for. The free functions at the end feed the same queue, so nothing
 * appears until Update runs. A second queue holds screens to open, of which each CheckOpenUI call
 * takes one.
 */
#include "game/tips/tips_system_manager.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/go_to.h"
#include "game/kit/main_screen_params.h"

namespace emberwick::game {
namespace {

constexpr double kSecondsBetweenTips = 0.25;

}  // namespace

void TipsSystemManager::AddMessage(std::string message, float speed) {
  // A full queue drops its oldest tip, so the newest always gets in.
  if (m_tipDatas.size() >= CacheMsgMaxCount) m_tipDatas.pop_front();
  m_tipDatas.push_back({std::move(message), speed});
}

void TipsSystemManager::AddMessageWithLocalize(std::string_view languageKey, float speed) {
  AddMessage(framework::Localize(languageKey), speed);
}

void TipsSystemManager::KeepClearOf(engine::RectTransform& banner) {
  // Drops dead handles as well as this banner's earlier entry, so a banner registered twice is
  // listed once.
  std::erase_if(m_banners, [&banner](const auto& known) { return !known || known == &banner; });
  m_banners.emplace_back(&banner);
}

void TipsSystemManager::Update() {
  m_nowTime += Clock::Main().DeltaTime();
  if (m_tipDatas.empty() || m_nowTime < m_nextTime) return;
  // Counted from this frame, not from the planned time, so a late frame causes no burst: a tip due
  // at 10.25 but sent at 10.26 puts the next at 10.51.
  m_nextTime = m_nowTime + kSecondsBetweenTips;
  const TipData tip = std::move(m_tipDatas.front());
  // Taken off the queue before the event, so a listener that adds a tip cannot disturb the one
  // being sent.
  m_tipDatas.pop_front();
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::MessageSystemTip, tip.Content,
                                                     tip.Speed);
}

void TipsSystemManager::CheckOpenUI() {
  if (m_tipOpenUIs.empty()) return;
  const std::string name = std::move(m_tipOpenUIs.front());
  m_tipOpenUIs.pop_front();
  // A name that belongs to a page of the main screen switches to that page; any other opens as a
  // panel.
  if (const std::optional<int> page = GetMainPanelSubIndex(name)) {
    game::ShowMainScreenAt(*page);
  } else {
    framework::UIMgr::Instance().ShowPanel(name);
  }
}

void TipsSystemManager::AddOpenPage(int32_t page) {
  const std::string_view panel = MainScreenPagePanel(page);
  // A page without a panel name queues nothing.
  if (!panel.empty()) AddOpenUI(std::string(panel));
}

std::optional<int> TipsSystemManager::GetMainPanelSubIndex(std::string_view name) { return MainScreenPageOf(name); }

void ShowTip(std::string_view languageKey) { TipsSystemManager::Instance().AddMessageWithLocalize(languageKey); }

void ShowTipText(std::string text) { TipsSystemManager::Instance().AddMessage(std::move(text)); }

bool ShowErrorTip(int32_t error, std::span<const ErrorTip> tips) {
  if (error == 0) return false;
  const auto tip = std::ranges::find(tips, error, &ErrorTip::code);
  if (tip != tips.end()) ShowTip(tip->languageKey);
  // Tells that there was an error, not that a tip was shown: a code absent from the list returns
  // true silently. Of duplicate codes the first entry wins.
  return true;
}

}  // namespace emberwick::game
