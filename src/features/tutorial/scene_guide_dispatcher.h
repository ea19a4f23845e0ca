// The guide scenes' messages. None is awaited: a lost progress text is made good by the next.
#pragma once

#include <cstdint>
#include <string>

namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::tutorial {

void RegisterSceneGuidePushHandlers(game::PushHandlers& handlers);

struct SceneGuideDispathcer {
  static void SendGuideUpdate(const std::string& progress);
  static void SceneGuideCompleteLevel(int32_t levelId);
};

}  // namespace emberwick::tutorial
