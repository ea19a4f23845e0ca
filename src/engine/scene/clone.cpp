#include <unordered_map>

#include "engine/scene/fields.h"

namespace emberwick::engine {
namespace {

constexpr size_t kFieldsAtMost = 32;

}  // namespace

// Copies a tree in two passes, so that every copy exists before a field points at it.
class Cloner final : public CloneMap {
 public:
  std::unique_ptr<Node> Copy(const Node& tree) {
    std::unique_ptr<Node> copy = CopyStructure(tree);
    Fields from, to;
    // Room for the longest lists, so that describing the components does not grow them again and again.
    from.m_fields.reserve(kFieldsAtMost);
    to.m_fields.reserve(kFieldsAtMost);
    for (const auto& [original, twin] : m_components) {
      from.m_fields.clear();
      to.m_fields.clear();
      original->Describe(from);
      twin->Describe(to);
      for (size_t i = 0; i < from.m_fields.size(); ++i) {
        from.m_fields[i].copy(from.m_fields[i].value, to.m_fields.at(i).value, *this);
      }
    }
    return copy;
  }

  Object* CopyOf(Object* original) const override {
    const auto found = m_copies.find(original);
    return found == m_copies.end() ? original : found->second;
  }

 private:
  std::unique_ptr<Node> CopyStructure(const Node& node) {
    std::unique_ptr<Node> copy(new Node(node.m_name));
    m_copies[&node] = copy.get();
    copy->m_tag = node.m_tag;
    copy->m_position = node.m_position;
    copy->m_rotation = node.m_rotation;
    copy->m_scale = node.m_scale;
    copy->m_layer = node.m_layer;
    copy->m_activeSelf = node.m_activeSelf;
    for (const auto& component : node.m_components) {
      Component* twin = copy->Attach(component->m_factory);
      twin->m_enabled = component->m_enabled;
      m_copies[component.get()] = twin;
      m_components.emplace_back(component.get(), twin);
    }
    for (const auto& child : node.m_children) copy->Adopt(CopyStructure(*child));
    return copy;
  }

  std::unordered_map<const Object*, Object*> m_copies;
  std::vector<std::pair<Component*, Component*>> m_components;
};

Node* Node::Clone(Node* parent) const { return Enter(Cloner().Copy(*this), parent); }

}  // namespace emberwick::engine
