// An object template: an inert tree of nodes from which screens, models, effects and scenes are cloned.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/scene/node.h"

namespace emberwick::engine {

// What cloning needs to know of a tree besides the tree itself: where its objects stand and what their fields are.
class ClonePlan;

class Template {
 public:
  static constexpr std::string_view kKind = "template";
  // Needs the current world's component registry. Throws with the path of the node that is wrong.
  static AssetPtr<Template> Decode(AssetFile& file);
  // From source text that extends nothing, for tests and tools.
  static AssetPtr<Template> FromText(std::string_view text);

  Template(std::string name, std::unique_ptr<Node> root);
  ~Template();

  const std::string& Name() const { return m_name; }
  // For reading only: no hook of its components has run.
  const Node& Root() const { return *m_root; }
  // The instance keeps the template's local transform. The same as cloning the root, only cheaper.
  Node* Instantiate(Node* parent = nullptr) const;

 private:
  std::string m_name;
  std::unique_ptr<Node> m_root;
  // Kept from the second instance on, as the tree never changes.
  mutable std::unique_ptr<const ClonePlan> m_plan;
  mutable bool m_instantiated = false;
};

}  // namespace emberwick::engine
