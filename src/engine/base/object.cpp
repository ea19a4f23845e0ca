#include "engine/base/object.h"

#include "engine/base/paced_freeing.h"

#include <iterator>
#include <mutex>
#include <vector>

// The sanitizer's header comes with its runtime, which a build without it need not have.
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

namespace emberwick {
namespace {

// Whether the thread's list of retired objects has gone with the thread. Objects in static storage outlive it, and free
// what they retire at once.
thread_local bool retiredListGone = false;

struct RetiredList {
  ~RetiredList() { retiredListGone = true; }
  std::vector<std::unique_ptr<Object>> objects;
};
thread_local RetiredList retiredList;

}  // namespace

// Records come and go with every watched object, in bursts when a fight spawns or kills many at once, so they are
// made by the block and those released wait for the next object. Each thread has a store of its own and needs no
// lock; a record released on another thread than the one that took it joins that thread's store, which is harmless
// because no block is ever freed. Stores are never destroyed, because objects in static storage release theirs after
// every destructor order could promise it. A waiting record is poisoned for the address sanitizer, which still
// catches one that is used after its release.
struct Lifeline::Store {
  static constexpr size_t kBlockRecords = 1024;

  static Store& Instance() {
    thread_local Store* const store = Keep(new Store);
    return *store;
  }

  Record* Take(Stage stage) {
    if (spare.empty()) {
      Record* block = blocks.emplace_back(std::make_unique<Record[]>(kBlockRecords)).get();
      ASAN_POISON_MEMORY_REGION(block, kBlockRecords * sizeof(Record));
      for (size_t i = kBlockRecords; i > 0; --i) spare.push_back(block + i - 1);
    }
    Record* record = spare.back();
    spare.pop_back();
    ASAN_UNPOISON_MEMORY_REGION(record, sizeof(Record));
    *record = {1, stage};
    return record;
  }
  void Give(Record* record) {
    ASAN_POISON_MEMORY_REGION(record, sizeof(Record));
    spare.push_back(record);
  }

 private:
  // Where the leak checker still finds the store of a thread that has ended.
  static Store* Keep(Store* store) {
    static std::mutex mutex;
    static auto* const kept = new std::vector<Store*>;
    const std::lock_guard lock(mutex);
    kept->push_back(store);
    return store;
  }

  std::vector<std::unique_ptr<Record[]>> blocks;
  std::vector<Record*> spare;
};

Lifeline::Record* Lifeline::First(const Object* object) {
  // The object counts as the first watcher of its own record.
  object->m_record = Store::Instance().Take(object->m_dead ? Stage::Dead : Stage::Alive);
  return object->m_record;
}

void Lifeline::Give(Record* record) { Store::Instance().Give(record); }

Object::~Object() {
  if (!m_record) return;
  m_record->stage = Lifeline::Stage::Freed;
  Lifeline::Release(m_record);
}

void Object::MarkDead() {
  m_dead = true;
  if (m_record) m_record->stage = Lifeline::Stage::Dead;
}

void Retire(std::unique_ptr<Object> object) {
  if (!object) return;
  object->MarkDead();
  if (retiredListGone) {
    object->OnFreeing();
    return object.reset();
  }
  retiredList.objects.push_back(std::move(object));
}

void FreeRetired() {
  // A destructor may retire further objects.
  std::vector<std::unique_ptr<Object>>& retired = retiredList.objects;
  while (!retired.empty()) {
    for (auto& object : std::exchange(retired, {})) {
      object->OnFreeing();
      object.reset();
    }
  }
}

size_t RetiredWaiting() { return retiredListGone ? 0 : retiredList.objects.size(); }

bool FreeRetiredUpTo(size_t most) {
  if (retiredListGone) return true;
  std::vector<std::unique_ptr<Object>>& retired = retiredList.objects;
  if (retired.size() <= most) {
    FreeRetired();
    return true;
  }
  std::vector<std::unique_ptr<Object>> later(std::make_move_iterator(retired.begin() + static_cast<ptrdiff_t>(most)),
                                             std::make_move_iterator(retired.end()));
  retired.resize(most);
  FreeRetired();
  // What the frame retires next waits behind these.
  retired = std::move(later);
  return false;
}

}  // namespace emberwick
