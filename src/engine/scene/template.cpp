/*
 * Makes a tree of nodes from an expanded source and wraps it in a Template. The builder first
 * walks the source, creating nodes, applying settings and attaching components, and only then
 * fills the components' fields, so that a path in a field can lead to a node that comes later in
 * the text. Between the two passes it keeps pointers into the source, which must therefore stay in
 * place until Build returns. An error gets the path of its node on the way out.
 */
#include "engine/scene/template.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/template_source.h"
#include "engine/scene/world.h"

namespace emberwick::engine {

// The search starts at the node itself and climbs towards the root, so the nearest start from
// which the path can be found wins.
Node& FieldContext::ResolvePath(std::string_view path) const {
  for (const Node* start = &node; start; start = start->Parent()) {
    if (Node* found = start->Find(path)) return *found;
  }
  throw ValueError(path, "the path of a node");
}

// Turns an expanded source into nodes: first the whole tree, then the fields, which may point anywhere in it.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(AssetCatalogue& assets) : m_assets(assets) {}

  std::unique_ptr<Node> Build(NodeSource source) {
    std::unique_ptr<Node> root(new Node(source.name));
    BuildNode(*root, source);
    for (const auto& [component, from] : m_components) {
      Blame(*component->GetNode(), from->type, [&, component = component, from = from] { Fill(*component, *from); });
    }
    return root;
  }

 private:
  // Building a child stays outside its parent's Blame, so an error gets one node path and not one
  // for every level above it.
  template <class Action>
  static void Blame(const Node& node, std::string_view what, Action action) {
    try {
      action();
    } catch (const std::exception& error) {
      throw ContentError(0, fmt::format("node {}: {}: {}", node.Path(), what, error.what()));
    }
  }

  void BuildNode(Node& node, NodeSource& source) {
    for (const Outline::Token& setting : source.settings) {
      Blame(node, setting.key, [&] { ApplySetting(node, source, setting); });
    }
    // The settings come first because a shorthand may insert into `source.components`, which would
    // leave the pointers kept here dangling.
    for (const ComponentSource& component : source.components) {
      Blame(node, component.type, [&] {
        const ComponentFactory factory = m_registry.Find(component.type);
        if (!factory) throw std::runtime_error("unknown component");
        m_components.emplace_back(node.Attach(factory), &component);
      });
    }
    for (NodeSource& childSource : source.children) {
      Node* child = node.Adopt(std::unique_ptr<Node>(new Node(childSource.name)));
      // Set before the child's own settings are applied, so that a `layer` among them overrides
      // the parent's.
      child->m_layer = node.m_layer;
      BuildNode(*child, childSource);
    }
  }

  void ApplySetting(Node& node, NodeSource& source, const Outline::Token& setting) const {
    const auto& [key, value, quoted] = setting;
    if (key == "pos") return node.SetLocalPosition(ParseValue<Vec3>(value));
    if (key == "rot") return node.SetLocalEulerAngles(ParseValue<Vec3>(value));
    if (key == "scale") return node.SetLocalScale(ParseValue<Vec3>(value));
    if (key == "layer") return node.SetLayer(ParseLayer(value));
    if (key == "tag") return node.SetTag(value);
    if (key == "active") return ReadValue(value, node.m_activeSelf);

    const std::string* type = m_registry.FindShorthand(key);
    if (!type) throw std::runtime_error("unknown setting or parameter");
    auto owner = std::ranges::find(source.components, *type, &ComponentSource::type);
    // A missing component goes in front of the listed ones and takes the setting as its field;
    // BuildNode attaches it afterwards like the rest.
    if (owner == source.components.end()) owner = source.components.insert(source.components.begin(), {*type});
    owner->lines.tokens.push_back(setting);
  }

  void Fill(Component& component, const ComponentSource& source) const {
    Fields fields;
    fields.Add("enabled", component.m_enabled);
    component.Describe(fields);

    std::vector<std::string_view> names;
    for (const Fields::Field& field : fields.m_fields) names.push_back(field.name);
    source.lines.AllowOnly(names);

    const FieldContext context{*component.GetNode(), m_assets};
    for (const Fields::Field& field : fields.m_fields) {
      // A field that the source leaves out keeps the value that it had.
      const std::string* text = field.read ? source.lines.Find(field.name) : nullptr;
      if (!text) continue;
      try {
        field.read(*text, field.value, context);
      } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", field.name, error.what()));
      }
    }

    if (fields.m_readBlock) return fields.m_readBlock(source.lines);
    if (!source.lines.children.empty()) throw std::runtime_error("this component takes no lines beneath it");
  }

  const ComponentRegistry& m_registry = World::Current().Components();
  AssetCatalogue& m_assets;
  std::vector<std::pair<Component*, const ComponentSource*>> m_components;
};

AssetPtr<Template> Template::Decode(AssetFile& file) {
  return std::make_shared<Template>(file.address, TemplateBuilder(file.catalogue).Build(ReadTemplate(file.bytes)));
}

AssetPtr<Template> Template::FromText(std::string_view text) {
  NodeSource source = ReadTemplate(text);
  // Copied before the source is moved from, since the arguments below are evaluated in no fixed
  // order.
  std::string name = source.name;
  return std::make_shared<Template>(std::move(name),
                                    TemplateBuilder(World::Current().Assets()).Build(std::move(source)));
}

}  // namespace emberwick::engine
