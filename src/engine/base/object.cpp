#include "engine/base/object.h"

#include <vector>

namespace emberwick {
namespace {

thread_local std::vector<std::unique_ptr<Object>> retired;

}  // namespace

Lifeline::Lifeline(const Object* object) {
  if (!object) return;
  // The object counts as the first watcher of its own record.
  if (!object->m_record) object->m_record = new Record{1, object->m_dead ? Stage::Dead : Stage::Alive};
  m_record = object->m_record;
  ++m_record->watchers;
}

void Lifeline::Release(Record* record) {
  if (--record->watchers == 0) delete record;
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
