// The base of everything whose lifetime others need to watch, and the end-of-frame freeing that goes with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace emberwick {

class Object;

// Watches one object's life without owning it. Handles, delegates and tasks are built on this.
class Lifeline {
 public:
  Lifeline() = default;
  explicit Lifeline(const Object* object);
  Lifeline(const Lifeline& other) : m_record(other.m_record) {
    if (m_record) ++m_record->watchers;
  }
  Lifeline(Lifeline&& other) noexcept : m_record(std::exchange(other.m_record, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(m_record, other.m_record);
    return *this;
  }
  ~Lifeline() {
    if (m_record) Release(m_record);
  }

  bool IsEmpty() const { return m_record == nullptr; }
  bool IsAlive() const { return m_record && m_record->stage == Stage::Alive; }
  bool IsFreed() const { return m_record && m_record->stage == Stage::Freed; }
  // Asks for the memory that telling whether the object lives reads, ahead of a walk that will ask.
  void Prefetch() const { __builtin_prefetch(m_record); }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Object;

  enum class Stage : uint8_t { Alive, Dead, Freed };
  struct Record {
    uint32_t watchers;
    Stage stage;
  };

  struct Store;

  // Most releases leave other watchers, and only the last one gives the record back: the call stays out of the way.
  static void Release(Record* record) {
    if (--record->watchers == 0) Give(record);
  }
  static void Give(Record* record);
  static Record* First(const Object* object);

  Record* m_record = nullptr;
};

// An object is alive, then dead (still readable), then freed. A copy has a life of its own.
class Object {
 public:
  Object() = default;
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  bool IsAlive() const { return !m_dead; }

 protected:
  void MarkDead();
  // For a retired object, runs just before it is freed, while the object is still whole.
  virtual void OnFreeing() {}

 private:
  friend class Lifeline;
  friend void Retire(std::unique_ptr<Object> object);
  friend void FreeRetired();

  mutable Lifeline::Record* m_record = nullptr;
  bool m_dead = false;
};

// Marks the object dead now and frees it at the end of the frame, so callers up the stack can go on reading it.
void Retire(std::unique_ptr<Object> object);

// Frees what this thread has retired. The frame loop calls it; so does code that runs without one.
void FreeRetired();

struct Retirer {
  void operator()(Object* object) const { Retire(std::unique_ptr<Object>(object)); }
};

// Sole ownership of an object that may be let go of while it is still running: resetting it retires the object.
template <class T>
using Owned = std::unique_ptr<T, Retirer>;

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
  return Owned<T>(new T(std::forward<Args>(args)...));
}

// An object that is watched already, as most are, is watched once more without a call.
inline Lifeline::Lifeline(const Object* object) {
  if (!object) return;
  m_record = object->m_record ? object->m_record : First(object);
  ++m_record->watchers;
}

// True for a pointer to an object that is neither null nor dead.
inline bool IsAlive(const Object* object) { return object && object->IsAlive(); }

}  // namespace emberwick
