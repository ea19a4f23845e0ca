/*
 * Each slot's constructor appends it to one shared list and takes the list's previous size as its
 * index.
 */
#include "simserver/player/role_slots.h"

namespace emberwick::simserver {

RoleSlotBase::RoleSlotBase() : m_index(Declared().size()) { Declared().push_back(this); }

const std::vector<const RoleSlotBase*>& RoleSlotBase::All() { return Declared(); }

std::vector<const RoleSlotBase*>& RoleSlotBase::Declared() {
  // Built on first use, so slots in other files may register in whatever order they start.
  static std::vector<const RoleSlotBase*> slots;
  return slots;
}

}  // namespace emberwick::simserver
