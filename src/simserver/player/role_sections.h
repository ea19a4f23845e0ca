// How a service registers the section of the role file that it owns, and the role's state that goes with it. Declare
// the section as an object of the service's own .cpp file, beside RECORD_FIELDS for each type of its record:
//
//   RECORD_FIELDS(DBMailData, LastId, Mails)
//   const KeptRecord<DBMailData> kMail({.key = "Mail", .part = SavePart::Live, .place = 12});
//   DBMailData& MailData(SRolePlayer& player) { return kMail.Of(player); }
#pragma once

#include <any>
#include <functional>
#include <string>
#include <utility>

#include "simserver/player/role_player.h"
#include "simserver/save/record_json.h"
#include "simserver/save/save_sections.h"

namespace emberwick::simserver {

// A section whose record the role holds in a way of its own: `load` hands the record to the role, and `store` takes
// it back.
template <class Record>
class RecordSection final : public SaveSection {
 public:
  using LoadStep = std::function<void(SRolePlayer&, const Record&)>;
  using StoreStep = std::function<Record(const SRolePlayer&)>;

  RecordSection(SectionPlace place, LoadStep load, StoreStep store)
      : SaveSection(place), m_load(std::move(load)), m_store(std::move(store)) {}

  std::any NewRecord() const override { return Record(); }
  std::any Read(const record_json::Json& json) const override {
    Record record;
    record_json::Read(json, Place().key, record);
    return record;
  }
  std::string Write(const std::any& record) const override {
    return record_json::ToText(std::any_cast<const Record&>(record));
  }
  bool Same(const std::any& one, const std::any& other) const override {
    return record_json::Same(std::any_cast<const Record&>(one), std::any_cast<const Record&>(other));
  }
  void Load(SRolePlayer& player, const std::any& record) const override {
    m_load(player, std::any_cast<const Record&>(record));
  }
  std::any Store(const SRolePlayer& player) const override { return m_store(player); }

 private:
  LoadStep m_load;
  StoreStep m_store;
};

// A section whose record the role keeps as it is, in a slot of the service: the service reads and changes the record
// itself.
template <class Record>
class KeptRecord {
 public:
  explicit KeptRecord(SectionPlace place)
      : m_section(
            place, [this](SRolePlayer& player, const Record& record) { player.State(m_slot) = record; },
            [this](const SRolePlayer& player) { return player.State(m_slot); }) {}

  Record& Of(SRolePlayer& player) const { return player.State(m_slot); }
  const Record& Of(const SRolePlayer& player) const { return player.State(m_slot); }

 private:
  RoleSlot<Record> m_slot;
  RecordSection<Record> m_section;
};

// A section that a manager of the service holds for the role: it loads the record with LoadData, which replaces all
// that it held, and gives it back with GetDBData.
template <class Record, class Manager>
class ManagedRecord {
 public:
  explicit ManagedRecord(SectionPlace place)
      : m_section(
            place, [this](SRolePlayer& player, const Record& record) { player.State(m_slot).LoadData(record); },
            [this](const SRolePlayer& player) { return player.State(m_slot).GetDBData(); }) {}

  Manager& Of(SRolePlayer& player) const { return player.State(m_slot); }
  const Manager& Of(const SRolePlayer& player) const { return player.State(m_slot); }

 private:
  RoleSlot<Manager> m_slot;
  RecordSection<Record> m_section;
};

}  // namespace emberwick::simserver
