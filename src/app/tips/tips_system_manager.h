// The queue of toasts: short messages to the player, released one at a time as MessageSystemTip events.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "framework/core/singleton.h"

namespace emberwick::app {

class TipsSystemManager : public framework::Singleton<TipsSystemManager> {
 public:
  static constexpr std::size_t CacheMsgMaxCount = 20;

  // A full queue drops its oldest toast.
  void AddMessage(std::string message, float speed = 1);
  void AddMessageWithLocalize(std::string_view languageKey, float speed = 1);
  void Clear() { m_tipDatas.clear(); }

  void Update();

  // TODO(tips): the queue of panels to open on the next return to the main city.

 private:
  struct TipData {
    std::string Content;
    float Speed;
  };

  std::deque<TipData> m_tipDatas;
  float m_nowTime = 0;
  float m_nextTime = 0;
};

}  // namespace emberwick::app
