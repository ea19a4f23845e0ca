#include "engine/base/object.h"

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

thread_local std::vector<std::unique_ptr<Object>> retired;

}  // namespace

// Records come and go with every watched object, in bursts when a fight spawns or kills many at once, so they are
// made by the block and those released wait for the next object. Any thread may take or release one. The store is
// never destroyed, because objects in static storage release theirs after every destructor order could promise it.
// A waiting record is poisoned for the address sanitizer, which still catches one that is used after its release.
struct Lifeline::Store {
  static constexpr size_t kBlockRecords = 1024;

  static Store& Instance() {
    static Store* const store = new Store;
    return *store;
  }

  Record* Take(Stage stage) {
    const std::lock_guard lock(mutex);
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
    const std::lock_guard lock(mutex);
    ASAN_POISON_MEMORY_REGION(record, sizeof(Record));
    spare.push_back(record);
  }

  std::mutex mutex;
  std::vector<std::unique_ptr<Record[]>> blocks;
  std::vector<Record*> spare;
};

Lifeline::Lifeline(const Object* object) {
  if (!object) return;
  // The object counts as the first watcher of its own record.
  if (!object->m_record) object->m_record = Store::Instance().Take(object->m_dead ? Stage::Dead : Stage::Alive);
  m_record = object->m_record;
  ++m_record->watchers;
}

void Lifeline::Release(Record* record) {
  if (--record->watchers == 0) Store::Instance().Give(record);
}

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
  retired.push_back(std::move(object));
}

void FreeRetired() {
  // A destructor may retire further objects.
  while (!retired.empty()) {
    for (auto& object : std::exchange(retired, {})) object.reset();
  }
}

}  // namespace emberwick
