// Gives a view its widgets by key.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"

namespace emberwick::framework {

// Goes on the root of a screen or a cell. A key means the nearest node of that name beneath the root, leaving out
// what lies inside another table's root; `binds=Key:path;Key:path` gives keys to other nodes.
class UIMetaTable final : public engine::Component {
 public:
  struct BindPair {
    std::string Name;
    Handle<engine::Node> Widget;
  };

  engine::Node* Find(std::string_view key) const;
  // False for a key that is bound already.
  bool Add(std::string key, engine::Node* widget);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Node* Search(std::string_view key) const;

  // Hashes a key alike whether it comes as a string or as a view of one.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  std::vector<BindPair> m_binds;
  mutable std::unordered_map<std::string, Handle<engine::Node>, KeyHash, std::equal_to<>> m_found;
};

}  // namespace emberwick::framework
