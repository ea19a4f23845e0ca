// Finds and masks blocked words in what players type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace emberwick::framework {

class FilterHelper {
 public:
  // The client's filter. A server keeps one of its own.
  static FilterHelper& Instance();

  // Takes the Key of each row, as in LoadDictionary(tables.TbKeywords().DataList()).
  template <class Rows>
  void LoadDictionary(const Rows& rows) {
    m_filters.clear();
    for (const auto& row : rows) m_filters.push_back(row.Key);
  }

  // Whether `content` holds a keyword, in any case and with up to `filterDeep` other characters between each two of
  // its own. `result` gets the content with each character of a match replaced, or unmasked if `checkOnly`.
  bool Filter(std::string_view content, std::string& result, int filterDeep = 1, bool checkOnly = false,
              bool trim = false, std::string_view replacement = "*") const;

 private:
  std::vector<std::string> m_filters;
};

}  // namespace emberwick::framework
