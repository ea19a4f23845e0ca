// Hosts the routines of things that are not components, or that must survive a scene change.
#pragma once

#include "framework/presentation/scene/persistent_singleton.h"

namespace emberwick::framework {

class CoroutineManager : public PersistentSingleton<CoroutineManager> {
 public:
  static void Init() { Instance(); }
  // The first step runs inside this call.
  static engine::RoutineHandle StartCoroutine(engine::Routine routine) {
    return Instance().StartRoutine(std::move(routine));
  }
  static void StopCoroutine(const engine::RoutineHandle& handle) { StopRoutine(handle); }
};

}  // namespace emberwick::framework
