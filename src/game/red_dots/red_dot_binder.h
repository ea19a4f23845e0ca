// Keeps a screen's dots in step with the red-dot tree.
#pragma once

#include <string>
#include <vector>

#include "framework/presentation/ui/ui_common_method.h"
#include "game/red_dots/tree_node.h"

namespace emberwick::game {

class RedDotBinder : public Object {
 public:
  // From now on `dot` is active exactly while the path's value is above 0.
  void Bind(std::string path, framework::MaybeNode dot);
  // The dots stay as they are.
  void Clear();

 private:
  struct Binding {
    std::string path;
    Handle<engine::Node> dot;
  };

  void OnRedDotRefresh(const std::string& path, int32_t value);

  std::vector<Binding> m_bindings;
};

}  // namespace emberwick::game
