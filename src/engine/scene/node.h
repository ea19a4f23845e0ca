// A scene object: a name, a place in the tree, a transform and some components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/cast.h"
#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace emberwick::engine {

// A node is owned by its parent, or by the world when it has none. It starts on a cache line of its own, so that the
// fields that a transform read looks at stay on the lines laid out for them below.
class alignas(64) Node final : public Object {
 public:
  static Node* Create(std::string name = "Node", Node* parent = nullptr);
  // Copies the tree with its described fields; references into the tree point into the copy.
  Node* Clone(Node* parent = nullptr) const;

  // Runs the disable and destroy hooks of the whole tree, takes it out of its parent and marks it dead, all inside
  // the call. It can be read until the frame ends. Destroying twice is harmless.
  void Destroy();
  void DestroyAfter(float gameSeconds);
  void DestroyChildren();
  // Asks for the memory that destroying the tree reads, a level of pointers for each level from 0 up: a level reads
  // only what the one before it asked for, so the levels are best asked for one after the other with other work
  // between them.
  void AskAheadOfDestroy(int level) const;

  // Moves the node to the top of the scene, where scene loads will leave it alone.
  void MakePersistent();
  bool IsPersistent() const;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  // The names from the top of the scene down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const;
  void SetTag(std::string tag);
  int Layer() const { return m_layer; }
  void SetLayer(int layer) { m_layer = layer; }

  bool IsActiveSelf() const { return m_activeSelf; }
  bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);

  // The tree.
  Node* Parent() const { return m_parent; }
  // Keeps the local transform, and becomes the last child. Null is the top of the scene.
  void SetParent(Node* parent);
  void SetParentKeepingWorld(Node* parent);
  bool IsWithin(const Node* ancestorOrSelf) const;
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  // Throws when there is no such child.
  Node* Child(int index) const { return m_children.at(index).get(); }
  // A copy, so the tree may change during the walk.
  std::vector<Node*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

  // A descendant by its path of names, active or not. ".." is the parent; "" and "." are this node.
  Node* Find(std::string_view path) const;
  // The first node of that name, depth first, starting with this one.
  Node* FindByName(std::string_view name) const;

  // The transform.
  const Vec3& LocalPosition() const { return m_position; }
  const Quat& LocalRotation() const { return m_rotation; }
  const Vec3& LocalScale() const { return m_scale; }
  Vec3 LocalEulerAngles() const { return ToEuler(m_rotation); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

  Vec3 Position() const { return m_parent ? Vec3(LocalToWorld()[3]) : m_position; }
  Quat Rotation() const;
  Vec3 WorldScale() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetPosition(Vec3 position);
  void SetRotation(const Quat& rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  // These two ignore a direction of no length.
  void SetForward(Vec3 direction);
  void LookAt(Vec3 point) { SetForward(point - Position()); }

  const Mat4& LocalToWorld() const;
  Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Components. Lookups match base classes too, and take the first in order of adding.
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(&MakeComponent<T>));
  }
  Component* AddComponent(ComponentFactory factory);

  template <class T>
  T* GetComponent() const {
    for (const auto& component : m_components) {
      if (auto* match = CastTo<T>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T* GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    CollectOwn(found);
    return found;
  }
  // The component on the node at `path`, or null when either is missing.
  template <class T>
  T* Find(std::string_view path) const {
    const Node* node = Find(path);
    return node ? node->GetComponent<T>() : nullptr;
  }
  // These three include the node itself.
  template <class T>
  T* GetComponentInParent() const {
    T* found = GetComponent<T>();
    return found || !m_parent ? found : m_parent->GetComponentInParent<T>();
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = true) const {
    T* found = GetComponent<T>();
    for (auto child = m_children.begin(); !found && child != m_children.end(); ++child) {
      if (includeInactive || (*child)->m_activeSelf) found = (*child)->GetComponentInChildren<T>(includeInactive);
    }
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const {
    std::vector<T*> found;
    CollectAll(found, includeInactive);
    return found;
  }
  int ComponentCount() const { return static_cast<int>(m_components.size()); }
  Component* ComponentAt(int index) const { return m_components.at(index).get(); }

 private:
  friend class Component;
  friend class Cloner;
  friend class TemplateBuilder;
  friend class World;

  using Nodes = std::vector<std::unique_ptr<Node>>;

  explicit Node(std::string name) : m_name(std::move(name)) {}

  template <class T>
  void CollectOwn(std::vector<T*>& found) const {
    for (const auto& component : m_components) {
      if (auto* match = CastTo<T>(component.get())) found.push_back(match);
    }
  }
  template <class T>
  void CollectAll(std::vector<T*>& found, bool includeInactive) const {
    CollectOwn(found);
    for (const auto& child : m_children) {
      if (includeInactive || child->m_activeSelf) child->CollectAll(found, includeInactive);
    }
  }

  // Building blocks that run no hooks.
  Node* Adopt(std::unique_ptr<Node> child);
  Component* Attach(ComponentFactory factory);
  Nodes& Siblings() const;
  std::unique_ptr<Node> Detach();
  static Node* Place(std::unique_ptr<Node> node, Node* parent);

  // Puts a finished tree into the scene and runs its hooks.
  static Node* Enter(std::unique_ptr<Node> tree, Node* parent);
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void NotifyChildrenChanged();
  void BeginDestroying();
  void MarkTreeDead();
  void RetireComponent(Component* component);
  // Adds to the count of hearers of this node and of each above it.
  void CountHearers(int32_t change);
  // After a change of the node's own transform.
  void MarkLocalChanged();
  // After a change of its place in the tree, which every reader must check.
  void InvalidateMatrix();

  // What a read of the world matrix looks at comes first, side by side; names and lists follow. The first cache line
  // holds the flags, the chain's checks and the local rotation (which facing, the colliders and the animated parts
  // read and write most), the second the world matrix, the third the local position and scale.
  //
  // The world matrix is composed when it is read. A change marks only its own node, so that moving a unit never walks
  // its model; a reader learns whether an ancestor has moved from the versions up its chain, and skips even that while
  // no node that a matrix was composed from has changed since it last looked.
  mutable bool m_localChanged = true;
  // Whether a child's matrix was composed from this one's, or found current against it, since this node last changed.
  mutable bool m_readByChild = false;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = false;
  bool m_persistent = false;
  bool m_destroying = false;
  Node* m_parent = nullptr;
  // The count of changes that readers must heed when the matrix was last found current.
  mutable uint64_t m_checkedAt = 0;
  // Rises each time the matrix is composed; a child keeps the one that it was composed from. Only equality counts, so
  // a wrap could fool a child only if it went unread while its parent was composed exactly 2^32 times.
  mutable uint32_t m_version = 0;
  mutable uint32_t m_parentVersion = 0;
  Quat m_rotation{1, 0, 0, 0};
  mutable Mat4 m_localToWorld{1};
  Vec3 m_position{0};
  Vec3 m_scale{1};
  int m_layer = kDefaultLayer;
  // How many components on this node and beneath it hear parent changes.
  int32_t m_hearers = 0;

  std::string m_name;
  // Few nodes have a tag: one that has none keeps a null here and costs the node one word.
  std::unique_ptr<std::string> m_tag;
  Nodes m_children;
  std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace emberwick::engine
