// The guide's messages. None is awaited: a lost progress text is made good by the next.
#pragma once

#include <string>

namespace emberwick::game {

class PushHandlers;

void RegisterGuidePushHandlers(PushHandlers& handlers);

struct GuideDispathcer {
  static void SendGuideUpdate(const std::string& progress);
};

}  // namespace emberwick::game
