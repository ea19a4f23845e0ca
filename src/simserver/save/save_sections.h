// The parts of the role file that the services own. Each service registers its section from its own folder: the key,
// the type of its record and, through that type, its JSON. The role file is the role's own fields, then the sections
// of the role, then an object "Live" that holds the sections of the live protocol.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "simserver/save/record_json_fwd.h"

namespace emberwick::simserver {

class SRolePlayer;

enum class SavePart { Role, Live };

// Where a section's key stands in the file: its part, and its place among that part's keys, which keeps the order
// in which the files have always been written. Places need not follow on from each other.
struct SectionPlace {
  const char* key = "";
  SavePart part = SavePart::Role;
  int place = 0;
};

// One registered section, whatever the type of its record. Sections live as long as the program, from before main.
class SaveSection {
 public:
  SaveSection(const SaveSection&) = delete;
  virtual ~SaveSection() = default;

  const SectionPlace& Place() const { return m_place; }
  // The section's place among all registered sections, as SaveSections::All gives them.
  size_t Index() const { return m_index; }

  // A record as a role has it before it ever played.
  virtual std::any NewRecord() const = 0;
  // Reads into a new record, as record_json::Read does.
  virtual std::any Read(const record_json::Json& json) const = 0;
  // The record's compact JSON.
  virtual std::string Write(const std::any& record) const = 0;
  virtual bool Same(const std::any& one, const std::any& other) const = 0;
  // Hands the record to the role, and takes it back from it.
  virtual void Load(SRolePlayer& player, const std::any& record) const = 0;
  virtual std::any Store(const SRolePlayer& player) const = 0;

 protected:
  // Registers the section.
  explicit SaveSection(SectionPlace place);

 private:
  friend class SaveSections;

  SectionPlace m_place;
  size_t m_index = 0;
};

// The registered sections of the program, in the order of the file: the role's part by place, then the live part.
// Two sections with one key or one place stop the program as it starts.
class SaveSections {
 public:
  static const std::vector<SaveSection*>& All();

 private:
  friend class SaveSection;
  static void Add(SaveSection& section);
  static std::vector<SaveSection*>& Registered();
};

}  // namespace emberwick::simserver
