// Process-wide managers that are made on first use and torn down together.
#pragma once

#include <memory>
#include <utility>

#include "engine/base/object.h"

namespace emberwick::framework {

// Frees every singleton, the youngest first, so that the game can start afresh in the same process. It runs
// destructors only: OnDispose belongs to the game's own flow.
void TearDownSingletons();

namespace detail {
using SingletonReleaser = std::unique_ptr<Object> (*)();
void EnlistSingleton(SingletonReleaser release);
}  // namespace detail

// `class Shop : public Singleton<Shop>`. Main thread only.
template <class T, class Base = Object>
class Singleton : public Base {
 public:
  using Base::Base;
  Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  // Makes the instance when there is none, without calling Init.
  static T& Instance() {
    if (!s_instance) [[unlikely]]
      return Make();
    return *s_instance;
  }
  static T& GetInstance() { return Instance(); }
  // For destructors and other code that must not bring the instance back.
  static T* Existing() { return s_instance; }

  void Init() { OnInit(); }
  // The next Instance() is a fresh one; this one stays readable until the end of the frame.
  void Dispose() {
    OnDispose();
    if (s_instance == this) Retire(ReleaseInstance());
  }

 protected:
  virtual void OnInit() {}
  virtual void OnDispose() {}

 private:
  // Out of line, so that the many callers on busy paths do not carry the making of the instance in their code.
  [[gnu::noinline]] static T& Make() {
    s_instance = new T();
    detail::EnlistSingleton(&ReleaseInstance);
    return *s_instance;
  }
  static std::unique_ptr<Object> ReleaseInstance() {
    return std::unique_ptr<Object>(std::exchange(s_instance, nullptr));
  }

  static inline T* s_instance = nullptr;
};

}  // namespace emberwick::framework
