#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/base/arena.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace emberwick::engine {
namespace {

constexpr size_t kFieldsAtMost = 32;

}  // namespace

// The objects of a tree in the order in which a clone makes their copies, and the described fields of its components.
class ClonePlan {
 public:
  struct Field {
    const void* value;
    void (*copy)(const void* from, void* to, const CloneMap& map);
  };
  using Place = std::pair<const Object*, size_t>;

  ClonePlan(std::vector<Place> order, std::vector<Field> fields, std::vector<size_t> ends)
      : m_order(std::move(order)), m_fields(std::move(fields)), m_ends(std::move(ends)) {
    m_walk.reserve(m_order.size());
    for (const Place& place : m_order) m_walk.push_back({place.first, &typeid(*place.first)});
    std::ranges::sort(m_order, {}, &Place::first);
  }

  // Where the copy of `original` stands among the copies, if it is in the tree.
  std::optional<size_t> IndexOf(const Object* original) const {
    const auto found = std::ranges::lower_bound(m_order, original, {}, &Place::first);
    if (found == m_order.end() || found->first != original) return std::nullopt;
    return found->second;
  }
  // Whether the object at `index` of the tree's walk is the one that was planned there, of the same class.
  bool Holds(size_t index, const Object& object) const {
    return index < m_walk.size() && m_walk[index].object == &object && *m_walk[index].type == typeid(object);
  }
  size_t WalkLength() const { return m_walk.size(); }
  size_t ObjectCount() const { return m_order.size(); }
  // The fields of the component at `index`, in the order in which a clone meets components.
  std::span<const Field> FieldsOf(size_t index) const {
    const size_t begin = index == 0 ? 0 : m_ends[index - 1];
    return std::span(m_fields).subspan(begin, m_ends[index] - begin);
  }

 private:
  struct Walked {
    const Object* object;
    const std::type_info* type;
  };

  std::vector<Place> m_order;
  std::vector<Field> m_fields;
  std::vector<size_t> m_ends;
  // The objects in the order of the tree's walk.
  std::vector<Walked> m_walk;
};

// Copies a tree in two passes, so that every copy exists before a field points at it. One cloner serves every clone
// of a thread, so that its lists keep their room and a clone allocates little beyond the copy itself.
class Cloner final : public CloneMap {
 public:
  Cloner() { m_to.m_fields.reserve(kFieldsAtMost); }

  static ClonePlan Plan(const Node& tree) {
    std::vector<ClonePlan::Place> order;
    std::vector<ClonePlan::Field> fields;
    std::vector<size_t> ends;
    Fields described;
    described.m_fields.reserve(kFieldsAtMost);
    const auto walk = [&](const auto& self, const Node& node) -> void {
      order.emplace_back(&node, order.size());
      for (const auto& component : node.m_components) {
        order.emplace_back(component.get(), order.size());
        described.m_fields.clear();
        component->Describe(described);
        for (const Fields::Field& field : described.m_fields) fields.push_back({field.value, field.copy});
        ends.push_back(fields.size());
      }
      for (const auto& child : node.m_children) self(self, *child);
    };
    walk(walk, tree);
    return {std::move(order), std::move(fields), std::move(ends)};
  }

  // Whether the tree still holds the very objects that were planned, of the same classes and in the same order: then
  // every field lies where it lay, and the plan serves another clone.
  static bool Fits(const ClonePlan& plan, const Node& tree) {
    size_t next = 0;
    const auto walk = [&](const auto& self, const Node& node) -> bool {
      if (!plan.Holds(next++, node)) return false;
      for (const auto& component : node.m_components) {
        if (!plan.Holds(next++, *component)) return false;
      }
      for (const auto& child : node.m_children) {
        if (!self(self, *child)) return false;
      }
      return true;
    };
    return walk(walk, tree) && next == plan.WalkLength();
  }

  static Node* Clone(const Node& tree, const ClonePlan& plan, Node* parent) {
    const Arena::Scope beneath(Arena::Holds(parent));
    thread_local Cloner shared;
    // A field's copy that clones in turn gets a cloner of its own.
    std::unique_ptr<Node> copy = shared.m_busy ? Cloner().Copy(tree, plan) : shared.Copy(tree, plan);
    return Node::Enter(std::move(copy), parent);
  }

  Object* CopyOf(Object* original) const override {
    const std::optional<size_t> index = m_plan->IndexOf(original);
    return index ? m_copies[*index] : original;
  }

 private:
  // Empties the lists on the way out, also when a component's description throws.
  class Session {
   public:
    Session(Cloner& cloner, const ClonePlan& plan) : m_cloner(cloner) {
      m_cloner.m_busy = true;
      m_cloner.m_plan = &plan;
      m_cloner.m_copies.reserve(plan.ObjectCount());
    }
    ~Session() {
      m_cloner.m_to.m_fields.clear();
      m_cloner.m_copies.clear();
      m_cloner.m_components.clear();
      m_cloner.m_plan = nullptr;
      m_cloner.m_busy = false;
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

   private:
    Cloner& m_cloner;
  };

  std::unique_ptr<Node> Copy(const Node& tree, const ClonePlan& plan) {
    const Session session(*this, plan);
    std::unique_ptr<Node> copy = CopyStructure(tree);
    for (size_t i = 0; i < m_components.size(); ++i) {
      m_to.m_fields.clear();
      m_components[i]->Describe(m_to);
      const std::span<const ClonePlan::Field> from = plan.FieldsOf(i);
      for (size_t field = 0; field < from.size(); ++field) {
        from[field].copy(from[field].value, m_to.m_fields.at(field).value, *this);
      }
    }
    return copy;
  }

  std::unique_ptr<Node> CopyStructure(const Node& node) {
    std::unique_ptr<Node> copy(new Node(node.m_name));
    m_copies.push_back(copy.get());
    if (node.m_tag) copy->m_tag = std::make_unique<std::string>(*node.m_tag);
    copy->m_position = node.m_position;
    copy->m_rotation = node.m_rotation;
    copy->m_scale = node.m_scale;
    copy->m_layer = node.m_layer;
    copy->m_activeSelf = node.m_activeSelf;
    for (const auto& component : node.m_components) {
      Component* twin = copy->Attach(component->m_factory);
      twin->m_enabled = component->m_enabled;
      m_copies.push_back(twin);
      m_components.push_back(twin);
    }
    copy->m_children.reserve(node.m_children.size());
    for (const auto& child : node.m_children) copy->Adopt(CopyStructure(*child));
    return copy;
  }

  const ClonePlan* m_plan = nullptr;
  Fields m_to;
  // In the order of the plan.
  std::vector<Object*> m_copies;
  std::vector<Component*> m_components;
  bool m_busy = false;
};

namespace {

// The plans of the live trees cloned last. A list's row template or a screen's slot pattern is cloned again and again
// while it stands unchanged, and telling that it is unchanged costs far less than planning it afresh. A plan that no
// longer fits its tree, because a node or a component came or went, is made anew.
class LivePlans {
 public:
  std::shared_ptr<const ClonePlan> For(const Node& tree) {
    ++m_clock;
    Entry* oldest = &m_entries[0];
    for (Entry& entry : m_entries) {
      if (entry.root == &tree && entry.plan && Cloner::Fits(*entry.plan, tree)) {
        entry.used = m_clock;
        return entry.plan;
      }
      if (entry.root == &tree || (oldest->root != &tree && entry.used < oldest->used)) oldest = &entry;
    }
    *oldest = {&tree, std::make_shared<const ClonePlan>(Cloner::Plan(tree)), m_clock};
    return oldest->plan;
  }

 private:
  static constexpr size_t kKept = 8;

  struct Entry {
    const Node* root = nullptr;
    std::shared_ptr<const ClonePlan> plan;
    uint64_t used = 0;
  };

  std::array<Entry, kKept> m_entries;
  uint64_t m_clock = 0;
};

}  // namespace

// A live tree may change from one clone to the next, so its plan is kept only while it fits. The plan is held for the
// whole clone, as a field's copy may clone other trees in turn.
Node* Node::Clone(Node* parent) const {
  thread_local LivePlans plans;
  const std::shared_ptr<const ClonePlan> plan = plans.For(*this);
  return Cloner::Clone(*this, *plan, parent);
}

Template::Template(std::string name, std::unique_ptr<Node> root) : m_name(std::move(name)), m_root(std::move(root)) {}

Template::~Template() = default;

Node* Template::Instantiate(Node* parent) const {
  // What is instantiated twice is mostly instantiated often. A scene is made once, and keeps no plan.
  if (!m_plan && !std::exchange(m_instantiated, true)) return Cloner::Clone(*m_root, Cloner::Plan(*m_root), parent);
  if (!m_plan) m_plan = std::make_unique<const ClonePlan>(Cloner::Plan(*m_root));
  return Cloner::Clone(*m_root, *m_plan, parent);
}

}  // namespace emberwick::engine
