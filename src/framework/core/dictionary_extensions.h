// Helpers that work on standard maps and on OrderedMap alike.
#pragma once

#include <vector>

namespace emberwick::framework {

// Removes every entry that `filter(key, value)` accepts. The filter sees the map unchanged throughout.
template <class Map, class Filter>
void RemoveAll(Map& dic, Filter filter) {
  std::vector<typename Map::key_type> accepted;
  for (const auto& [key, value] : dic) {
    if (filter(key, value)) accepted.push_back(key);
  }
  for (const auto& key : accepted) dic.erase(key);
}

}  // namespace emberwick::framework
