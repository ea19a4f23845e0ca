// The parts of the role file that a service keeps outside the record while the role plays, and how they move.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace emberwick::simserver {

class SRolePlayer;
struct DBPlayer;

struct SaveSection {
  // After the role's own managers have loaded.
  std::function<void(SRolePlayer&, const DBPlayer&)> load;
  std::function<void(const SRolePlayer&, DBPlayer&)> store;
};

// Walked in the order of registration, for loading and saving alike.
class SaveSections {
 public:
  void Add(SaveSection section) { m_sections.push_back(std::move(section)); }

  void Load(SRolePlayer& player, const DBPlayer& record) const {
    for (const SaveSection& section : m_sections) section.load(player, record);
  }
  void Store(const SRolePlayer& player, DBPlayer& record) const {
    for (const SaveSection& section : m_sections) section.store(player, record);
  }

 private:
  std::vector<SaveSection> m_sections;
};

}  // namespace emberwick::simserver
