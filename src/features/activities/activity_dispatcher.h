// The one request of the activities: leave to enter an activity's battle.
#pragma once

#include <cstdint>

#include "engine/base/object.h"
#include "engine/base/task.h"

namespace emberwick::activities {

class ActivityDispatcher : public Object {
 public:
  // The reply's error code. A lost connection, or a reply of another kind, fails the task.
  GameTask<int32_t> SendEnterLevel(int32_t activityId);
};

}  // namespace emberwick::activities
