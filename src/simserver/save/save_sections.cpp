/*
 * Keeps one list of the save sections, which their constructors fill before main. Add puts each
 * one at its sorted position, by part and then by place, and renumbers the list, so an Index is
 * final only once the last section has registered. A clash of keys or places within a part aborts
 * the program.
 */
#include "simserver/save/save_sections.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <tuple>

namespace emberwick::simserver {

// Add runs while the derived section is not built yet, so it must not call the section's virtual
// methods.
SaveSection::SaveSection(SectionPlace place) : m_place(place) { SaveSections::Add(*this); }

const std::vector<SaveSection*>& SaveSections::All() { return Registered(); }

std::vector<SaveSection*>& SaveSections::Registered() {
  // Built on first use, so it exists whichever source file's section registers first.
  static std::vector<SaveSection*> sections;
  return sections;
}

void SaveSections::Add(SaveSection& section) {
  std::vector<SaveSection*>& sections = Registered();
  const SectionPlace& place = section.Place();
  if (place.part == SavePart::Role && std::strcmp(place.key, "Live") == 0) {
    std::fprintf(stderr, "A save section of the role cannot be called Live, which holds the live part\n");
    std::abort();
  }
  for (const SaveSection* other : sections) {
    const SectionPlace& taken = other->Place();
    if (taken.part == place.part && (std::string_view(taken.key) == place.key || taken.place == place.place)) {
      std::fprintf(stderr, "The save section %s takes the key or the place of %s\n", place.key, taken.key);
      std::abort();
    }
  }
  const auto order = [](const SaveSection* one) { return std::tuple(one->Place().part, one->Place().place); };
  sections.insert(std::ranges::upper_bound(sections, order(&section), {}, order), &section);
  for (size_t index = 0; index < sections.size(); ++index) sections[index]->m_index = index;
}

}  // namespace emberwick::simserver
