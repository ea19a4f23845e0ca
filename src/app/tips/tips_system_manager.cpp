/*
 * Spaces out the toasts: messages wait in a queue, and Update sends the oldest as an event once a
 * quarter of a second has passed since the last.
 */
#include "app/tips/tips_system_manager.h"

#include "engine/base/clock.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"

namespace emberwick::app {
namespace {

constexpr float kSecondsBetweenTips = 0.25f;

}  // namespace

void TipsSystemManager::AddMessage(std::string message, float speed) {
  if (m_tipDatas.size() >= CacheMsgMaxCount) m_tipDatas.pop_front();
  m_tipDatas.push_back({std::move(message), speed});
}

void TipsSystemManager::AddMessageWithLocalize(std::string_view languageKey, float speed) {
  AddMessage(framework::LocalizationManager::Instance().GetValue(languageKey), speed);
}

void TipsSystemManager::Update() {
  m_nowTime += Clock::Main().DeltaTime();
  // The clock runs on while the queue is empty, so a toast that follows a long pause goes out at
  // the next Update.
  if (m_tipDatas.empty() || m_nowTime < m_nextTime) return;
  m_nextTime = m_nowTime + kSecondsBetweenTips;

  const TipData tip = std::move(m_tipDatas.front());
  m_tipDatas.pop_front();
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::MessageSystemTip, tip.Content,
                                                     tip.Speed);
}

}  // namespace emberwick::app
