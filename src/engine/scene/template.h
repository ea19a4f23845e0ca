// An object template: an inert tree of nodes from which screens, models, effects and scenes are cloned.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/scene/node.h"

namespace emberwick::engine {

class Template {
 public:
  static constexpr std::string_view kKind = "template";
  // Needs the current world's component registry. Throws with the path of the node that is wrong.
  static AssetPtr<Template> Decode(AssetFile& file);
  // From source text that extends nothing, for tests and tools.
  static AssetPtr<Template> FromText(std::string_view text);

  Template(std::string name, std::unique_ptr<Node> root) : m_name(std::move(name)), m_root(std::move(root)) {}

  const std::string& Name() const { return m_name; }
  // For reading only: no hook of its components has run.
  const Node& Root() const { return *m_root; }
  // The instance keeps the template's local transform.
  Node* Instantiate(Node* parent = nullptr) const { return m_root->Clone(parent); }

 private:
  std::string m_name;
  std::unique_ptr<Node> m_root;
};

}  // namespace emberwick::engine
