#include "engine/scene/node.h"

#include <algorithm>

#include "engine/base/arena.h"
#include "engine/base/prefetch.h"
#include "engine/scene/world.h"

namespace emberwick::engine {
namespace {

// Hooks may enter, move and destroy trees while a list of components is walked, so each walk keeps its list on a
// stack that the walks inside its hooks grow past its end and give back. The stack keeps its room, so that a walk
// allocates nothing.
class Walk {
 public:
  // `collect` appends the list and runs no hook.
  template <class Collect>
  explicit Walk(Collect collect) : m_stack(Stack()), m_begin(m_stack.size()) {
    collect(m_stack);
    m_end = m_stack.size();
    // Each hook first waits for its component to be read, and a tree's components lie apart: asked for at once, they
    // come together.
    for (size_t i = m_begin; i < m_end; ++i) __builtin_prefetch(m_stack[i]);
  }
  ~Walk() { m_stack.resize(m_begin); }
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;

  template <class Each>
  void ForEach(Each each) const {
    // By index: a walk inside may move the stack.
    for (size_t i = m_begin; i < m_end; ++i) each(m_stack[i]);
  }

 private:
  static std::vector<Component*>& Stack() {
    thread_local std::vector<Component*> stack;
    return stack;
  }

  std::vector<Component*>& m_stack;
  size_t m_begin, m_end;
};

}  // namespace

Node* Node::Create(std::string name, Node* parent) {
  const Arena::Scope beneath(Arena::Holds(parent));
  return Enter(std::unique_ptr<Node>(new Node(std::move(name))), parent);
}

Node* Node::Enter(std::unique_ptr<Node> tree, Node* parent) {
  const bool orphan = parent && parent->m_destroying;
  Node* node = Place(std::move(tree), orphan ? nullptr : parent);
  const Walk activated([&](auto& list) { node->SpreadActivity(list); });
  const Walk created([&](auto& list) { node->CollectAll(list, true); });
  created.ForEach([](Component* component) { component->Create(); });
  activated.ForEach([](Component* component) { component->SyncRunning(); });

  // What is made under a dying parent shares its fate.
  if (orphan) {
    node->Destroy();
  } else if (parent) {
    parent->NotifyChildrenChanged();
  }
  return node;
}

void Node::Destroy() {
  if (m_destroying) return;
  BeginDestroying();
  // Taken out first, so that a hook which destroys an ancestor does not meet this tree again.
  std::unique_ptr<Node> self = Detach();
  const Walk components([&](auto& list) { CollectAll(list, true); });
  components.ForEach([](Component* component) { component->Shut(); });
  MarkTreeDead();
  Retire(std::move(self));
  if (m_parent && !m_parent->m_destroying) m_parent->NotifyChildrenChanged();
}

void Node::AskAheadOfDestroy(int level) const {
  if (level == 0) return PrefetchBytes(this, sizeof(Node));
  if (level == 1) {
    __builtin_prefetch(m_children.data());
    __builtin_prefetch(m_components.data());
    return;
  }
  // A component's Shut reads its lines up to its list of routines.
  if (level == 2) {
    for (const auto& component : m_components) {
      const auto* first = reinterpret_cast<const char*>(component.get());
      PrefetchBytes(first, static_cast<size_t>(reinterpret_cast<const char*>(&component->m_routines + 1) - first));
    }
  }
  for (const auto& child : m_children) child->AskAheadOfDestroy(level - 2);
}

void Node::BeginDestroying() {
  m_destroying = true;
  // The children are asked for together, rather than each once its elder sibling's tree is done.
  for (const auto& child : m_children) PrefetchBytes(child.get(), sizeof(Node));
  for (const auto& child : m_children) child->BeginDestroying();
}

void Node::MarkTreeDead() {
  MarkDead();
  m_activeInHierarchy = false;
  for (const auto& component : m_components) component->MarkDead();
  for (const auto& child : m_children) child->MarkTreeDead();
}

void Node::DestroyAfter(float gameSeconds) { World::Current().DestroyLater(*this, gameSeconds); }

void Node::DestroyChildren() {
  for (Node* child : Children()) child->Destroy();
}

void Node::MakePersistent() {
  SetParentKeepingWorld(nullptr);
  m_persistent = true;
}

bool Node::IsPersistent() const { return m_parent ? m_parent->IsPersistent() : m_persistent; }

const std::string& Node::Tag() const {
  static const std::string none;
  return m_tag ? *m_tag : none;
}

void Node::SetTag(std::string tag) {
  if (tag.empty()) {
    m_tag.reset();
  } else if (m_tag) {
    *m_tag = std::move(tag);
  } else {
    m_tag = std::make_unique<std::string>(std::move(tag));
  }
}

std::string Node::Path() const { return m_parent ? m_parent->Path() + "/" + m_name : m_name; }

void Node::SetActive(bool active) {
  if (m_activeSelf == active || m_destroying) return;
  m_activeSelf = active;
  RefreshActivity();
  if (m_parent) m_parent->NotifyChildrenChanged();
}

// Every flag is set before the first hook runs, so a hook sees a settled tree and may change it again.
void Node::RefreshActivity() {
  const Walk affected([&](auto& list) { SpreadActivity(list); });
  affected.ForEach([](Component* component) { component->SyncRunning(); });
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = m_activeSelf && (!m_parent || m_parent->m_activeInHierarchy);
  if (active == m_activeInHierarchy) return;
  m_activeInHierarchy = active;
  for (const auto& component : m_components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  // The children are asked for together, rather than each once its elder sibling's tree is done: a tree that comes
  // back out of a pool has lain cold.
  for (const auto& child : m_children) {
    __builtin_prefetch(child.get());
    __builtin_prefetch(&child->m_children);
  }
  for (const auto& child : m_children) child->SpreadActivity(affected);
}

void Node::NotifyChildrenChanged() {
  for (size_t i = 0; i < m_components.size(); ++i) {
    if (m_components[i]->m_stage == Component::Stage::Created) m_components[i]->RunHook(&Component::OnChildrenChanged);
  }
}

void Node::SetParent(Node* parent) {
  if (parent == m_parent || !IsAlive()) return;
  if (parent && parent->IsWithin(this)) throw std::invalid_argument("cannot move " + Path() + " beneath itself");
  if (m_destroying) return;
  if (parent && parent->m_destroying) return Destroy();

  Node* former = m_parent;
  m_persistent = !parent && IsPersistent();
  Place(Detach(), parent);
  // A crowd's sparks each come out of a parked tree that holds no hearer.
  if (m_hearers > 0) {
    const Walk components([&](auto& list) { CollectAll(list, true); });
    components.ForEach([](Component* component) {
      if (component->m_hearsParentChanges && component->m_stage == Component::Stage::Created) {
        component->RunHook(&Component::OnParentChanged);
      }
    });
  }
  if (IsAlive()) RefreshActivity();
  if (former) former->NotifyChildrenChanged();
  if (parent) parent->NotifyChildrenChanged();
}

bool Node::IsWithin(const Node* ancestorOrSelf) const {
  return this == ancestorOrSelf || (m_parent && m_parent->IsWithin(ancestorOrSelf));
}

Node::Nodes& Node::Siblings() const { return m_parent ? m_parent->m_children : World::Current().m_roots; }

std::unique_ptr<Node> Node::Detach() {
  if (m_hearers > 0 && m_parent) m_parent->CountHearers(-m_hearers);
  Nodes& siblings = Siblings();
  const auto slot = static_cast<size_t>(SiblingIndex());
  std::unique_ptr<Node> self = std::move(siblings[slot]);
  // The empty place is swapped up to the end of the row, which lets it go. The row of a crowd's bodies is hundreds
  // long: its erase, moving each owner down onto the one before, would test each overwritten owner for a node to
  // free, where the swaps carry the one empty owner along.
  std::unique_ptr<Node>* const row = siblings.data();
  const size_t count = siblings.size();
  for (size_t i = slot + 1; i < count; ++i) row[i - 1].swap(row[i]);
  siblings.pop_back();
  return self;
}

Node* Node::Place(std::unique_ptr<Node> node, Node* parent) {
  node->m_parent = parent;
  if (node->m_hearers > 0 && parent) parent->CountHearers(node->m_hearers);
  node->InvalidateMatrix();
  Nodes& siblings = node->Siblings();
  return siblings.emplace_back(std::move(node)).get();
}

Node* Node::Adopt(std::unique_ptr<Node> child) { return Place(std::move(child), this); }

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(m_children.size());
  for (const auto& child : m_children) children.push_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  // From both ends at once: the young die first, and a crowd made together mostly leaves in the order it came, as a
  // horde's bodies do, which searched a long list of siblings from the back for each.
  const Nodes& siblings = Siblings();
  for (int front = 0, back = static_cast<int>(siblings.size()) - 1; front <= back; ++front, --back) {
    if (siblings[back].get() == this) return back;
    if (siblings[front].get() == this) return front;
  }
  return -1;
}

void Node::SetSiblingIndex(int index) {
  if (m_destroying) return;
  Nodes& siblings = Siblings();
  std::unique_ptr<Node> self = Detach();
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
  if (m_hearers > 0 && m_parent) m_parent->CountHearers(m_hearers);
  if (m_parent) m_parent->NotifyChildrenChanged();
}

Node* Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  if (name == ".") return Find(rest);
  if (name == "..") return m_parent ? m_parent->Find(rest) : nullptr;

  for (const auto& child : m_children) {
    if (child->m_name != name) continue;
    if (Node* found = child->Find(rest)) return found;
  }
  return nullptr;
}

Node* Node::FindByName(std::string_view name) const {
  if (m_name == name) return const_cast<Node*>(this);
  for (const auto& child : m_children) {
    if (Node* found = child->FindByName(name)) return found;
  }
  return nullptr;
}

Component* Node::AddComponent(ComponentFactory factory) {
  Component* component = Attach(factory);
  if (m_destroying) {
    component->MarkDead();
    return component;
  }
  component->Create();
  component->SyncRunning();
  return component;
}

Component* Node::Attach(ComponentFactory factory) {
  // Most nodes carry a few components: room for them at once spares the vector growing one by one.
  constexpr size_t kUsualComponents = 4;
  if (m_components.empty()) m_components.reserve(kUsualComponents);
  const Arena::Scope beside(Arena::Holds(this));
  Component* component = m_components.emplace_back(factory()).get();
  component->m_node = this;
  component->m_factory = factory;
  if (component->m_hearsParentChanges) CountHearers(1);
  return component;
}

void Node::RetireComponent(Component* component) {
  if (component->m_hearsParentChanges) CountHearers(-1);
  const auto slot = std::ranges::find_if(m_components, [&](const auto& own) { return own.get() == component; });
  Retire(std::move(*slot));
  m_components.erase(slot);
}

void Node::CountHearers(int32_t change) {
  for (Node* node = this; node; node = node->m_parent) node->m_hearers += change;
}

}  // namespace emberwick::engine
