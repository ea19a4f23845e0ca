// A component of which one instance outlives every scene change.
#pragma once

#include "engine/base/type_name.h"
#include "engine/scene/node.h"

namespace emberwick::framework {

// `class Jukebox : public PersistentSingleton<Jukebox>`. It goes with the world.
template <class T>
class PersistentSingleton : public engine::Component {
 public:
  // Makes the instance, on a node named after its class, when none lives.
  static T& Instance() {
    if (!s_instance) [[unlikely]]
      Make();
    return *s_instance;
  }
  static T& GetInstance() { return Instance(); }
  // For teardown and other code that must not bring the instance back.
  static T* Existing() { return s_instance.Get(); }

 protected:
  // An override calls this first. A component made later takes over from an earlier one.
  void OnCreated() override { TakeOver(); }

 private:
  // Out of line, so that callers on busy paths do not carry the making of the instance in their code.
  [[gnu::noinline]] static void Make() {
    T* made = engine::Node::Create(ShortTypeName<T>())->template AddComponent<T>();
    made->TakeOver();
  }
  void TakeOver() {
    s_instance = static_cast<T*>(this);
    GetNode()->MakePersistent();
  }

  static inline Handle<T> s_instance;
};

}  // namespace emberwick::framework
