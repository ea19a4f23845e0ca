#include "combat/items/ability_item_proxy.h"

#include <algorithm>
#include <unordered_map>

#include "combat/items/ability_item.h"
#include "combat/owner/fighter.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace emberwick::combat {
namespace {

engine::Collider* AddCollider(engine::Node& node, const CollisionExecuteData& data) {
  if (data.Shape == CollisionShape::Sphere) {
    auto* sphere = node.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(data.Radius);
    return sphere;
  }
  if (data.Shape == CollisionShape::Box) {
    auto* box = node.AddComponent<engine::BoxCollider>();
    box->SetCenter(data.Center);
    box->SetSize(data.Size);
    return box;
  }
  return nullptr;
}

void AddLooks(engine::Node& node, const std::string& address) {
  const auto looks = engine::World::Current().Assets().Load<engine::Template>(address);
  if (!looks) return;
  engine::Node* instance = looks->Instantiate(&node);
  instance->SetLocalPosition(kZero);
  instance->SetLocalRotation(kNoRotation);
}

}  // namespace

// The fighters on the nodes whose colliders the items touch. Finding one casts each of the node's components across
// the fighter's classes, which costs more than the rest of a touch, and a blow on a crowd touches hundreds. A node's
// first fighter stays its first while it lives, as components are added behind the others: so it is looked for once
// for each collider, and again only once the collider or the fighter has gone. A node without one is asked each time.
class KnownFighters final : public Object {
 public:
  IFighter* Of(engine::Collider& collider) {
    Known& known = m_known[&collider];
    if (known.collider.Get() == &collider && known.component) [[likely]]
      return known.fighter;
    return Learn(known, collider);
  }

 private:
  struct Known {
    Handle<engine::Collider> collider;
    Handle<engine::Component> component;
    IFighter* fighter = nullptr;
  };

  // Out of line, as most touches find what they touch known.
  [[gnu::noinline]] IFighter* Learn(Known& known, engine::Collider& collider) {
    known = Find(collider);
    IFighter* fighter = known.fighter;
    // Those whose collider or fighter has gone are swept out once the map has doubled.
    if (m_known.size() >= m_sweepAt) {
      std::erase_if(m_known, [](const auto& entry) { return !entry.second.collider || !entry.second.component; });
      m_sweepAt = std::max(kFirstSweep, 2 * m_known.size());
    }
    return fighter;
  }

  static Known Find(engine::Collider& collider) {
    const engine::Node& node = *collider.GetNode();
    for (int i = 0; i < node.ComponentCount(); ++i) {
      engine::Component* component = node.ComponentAt(i);
      if (auto* fighter = dynamic_cast<IFighter*>(component)) return {&collider, component, fighter};
    }
    return {};
  }

  static constexpr size_t kFirstSweep = 256;

  std::unordered_map<const engine::Collider*, Known> m_known;
  size_t m_sweepAt = kFirstSweep;
};

void AbilityItemProxyObj::Bind(AbilityItem& item) {
  m_item = &item;
  m_fighters = &engine::World::Current().Service<KnownFighters>();
  engine::Collider* collider = AddCollider(*GetNode(), item.CollisionExecuteData());
  if (collider) collider->SetOnEnter({this, &AbilityItemProxyObj::OnProxyTriggerEnter});
}

void AbilityItemProxyObj::OnFrame() {
  if (!m_item) return GetNode()->Destroy();
  GetNode()->SetPosition(m_item->Position());
}

void AbilityItemProxyObj::OnProxyTriggerEnter(engine::Collider& other) {
  if (!m_item) return;
  if (const IFighter* unit = m_fighters->Of(other)) m_item->Touch(*unit);
}

engine::Node* CreateAbilityItemProxyObj(AbilityItem& item) {
  engine::Node* node = engine::Node::Create("AbilityItemProxy");
  node->SetPosition(item.Position());
  node->SetRotation(item.Rotation());
  node->AddComponent<AbilityItemProxyObj>()->Bind(item);
  if (const std::string& looks = item.CollisionExecuteData().ObjAsset; !looks.empty()) {
    item.SetName(looks);
    AddLooks(*node, looks);
  }
  return node;
}

}  // namespace emberwick::combat
