// The tutorials' messages. None is awaited: a lost progress text is made good by the next.
#pragma once

#include <cstdint>
#include <string>

namespace emberwick::app {
class PushHandlers;
}

namespace emberwick::items {

void RegisterGuidePushHandlers(app::PushHandlers& handlers);

struct GuideDispathcer {
  static void SendGuideUpdate(const std::string& progress);
};

struct SceneGuideDispathcer {
  static void SendGuideUpdate(const std::string& progress);
  static void SceneGuideCompleteLevel(int32_t levelId);
};

}  // namespace emberwick::items
