// Operations on whole trees of nodes that Node itself lacks.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/node.h"

namespace emberwick::framework {

// The node and every descendant, active or not.
void SetLayerRecursively(engine::Node& node, int layer);
// An unknown name changes nothing.
void SetLayerRecursively(engine::Node& node, std::string_view layerName);

// Puts `node` on its new parent's origin, facing the same way, at the size that it had in the world.
void AttachAtOrigin(engine::Node& node, engine::Node* parent);

// Goes down one child name at a time. Unlike Node::Find it gives "." and ".." no meaning.
engine::Node* FindHard(engine::Node& node, std::string_view path);
// The first node with any of the names, depth first, starting with `node`.
engine::Node* FindByName(engine::Node& node, std::initializer_list<std::string_view> names);

template <class T>
T* GetOrAddComponent(const engine::Component& sibling) {
  return sibling.GetNode()->GetOrAddComponent<T>();
}

template <class T>
bool HasComponent(const engine::Node& node) {
  return node.GetComponent<T>() != nullptr;
}

}  // namespace emberwick::framework
