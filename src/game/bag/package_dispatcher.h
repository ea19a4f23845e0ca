// The package's requests, and the pushes that keep it in step with the server.
#pragma once

#include <vector>

#include "engine/base/object.h"
#include "engine/base/task.h"
#include "game/bag/item_define.h"

namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::game {

void RegisterPackagePushHandlers(game::PushHandlers& handlers);

class PackageDispatcher : public Object {
 public:
  struct Pick {
    int32_t ItemId = 0;
    int32_t Count = 0;
  };

  GameTask<> RequestUseItem(ItemUid id, int32_t itemCfgId, int32_t useType, int32_t useNum);
  GameTask<> RequestUseChooseBoxItem(ItemUid id, std::vector<Pick> picks);
};

}  // namespace emberwick::game
