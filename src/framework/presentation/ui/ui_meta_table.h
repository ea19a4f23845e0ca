// Gives a view its widgets by key.
#pragma once

#include <map>
#include <string>
#include <string_view>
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

  std::vector<BindPair> m_binds;
  mutable std::map<std::string, Handle<engine::Node>, std::less<>> m_found;
};

}  // namespace emberwick::framework
