/*
 * Relayers, reattaches and searches trees of nodes, by recursion or one level at a time, with null
 * as the answer of a search that finds nothing.
 */
#include "framework/presentation/scene/node_extensions.h"

#include <algorithm>

#include "engine/base/text.h"

namespace emberwick::framework {

using engine::Node;

void SetLayerRecursively(Node& node, int layer) {
  node.SetLayer(layer);
  for (int i = 0; i < node.ChildCount(); ++i) SetLayerRecursively(*node.Child(i), layer);
}

void SetLayerRecursively(Node& node, std::string_view layerName) {
  if (const int layer = engine::LayerByName(layerName); layer >= 0) SetLayerRecursively(node, layer);
}

void AttachAtOrigin(Node& node, Node* parent) {
  // Reparenting recomputes the local position and rotation to keep the world pose, so both are
  // reset after it, and the scale it worked out stays.
  node.SetParentKeepingWorld(parent);
  node.SetLocalPosition(kZero);
  node.SetLocalRotation(kNoRotation);
}

Node* FindHard(Node& node, std::string_view path) {
  if (path.empty()) return &node;
  Node* reached = &node;
  for (const std::string& name : Split(path, '/')) {
    // Takes the first child of that name and never backs up: if only the second of two "a"
    // children holds "b", "a/b" gives null.
    const std::vector<Node*> children = reached->Children();
    const auto child = std::ranges::find(children, name, &Node::Name);
    if (child == children.end()) return nullptr;
    reached = *child;
  }
  return reached;
}

Node* FindByName(Node& node, std::initializer_list<std::string_view> names) {
  if (std::ranges::find(names, node.Name()) != names.end()) return &node;
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (Node* found = FindByName(*node.Child(i), names)) return found;
  }
  return nullptr;
}

}  // namespace emberwick::framework
