#include "combat/items/ability_item_proxy.h"

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "combat/items/ability_item.h"
#include "combat/owner/fighter.h"
#include "engine/base/prefetch.h"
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
//
// Each collider has lines of its own in an open table, found from its address alone, with the plan of what a touch of
// its fighter reads, made as the fighter is found: so the touches of a blow can ask for a fighter's lines, then for the
// plan's and the lives that it names, then for what the fighter holds, some contacts before the fighter is touched.
class KnownFighters final : public Object {
 public:
  IFighter* Of(engine::Collider& collider) {
    Known& known = SlotFor(&collider);
    if (known.collider.Get() == &collider && known.component) [[likely]]
      return known.fighter;
    return Learn(known, collider);
  }

  // Asks for the memory that the touch of the collider's fighter reads, a level of pointers for each level from 0 up,
  // each reading only what the one before it asked for. Changes nothing, and learns nothing.
  void AskAhead(const engine::Collider& collider, int level) const {
    if (m_slots.empty()) return;
    if (level == 0) return PrefetchBytes(&m_slots[Home(&collider)], sizeof(Known));
    const Known* known = Find(&collider);
    if (!known) return;
    if (level == 1) {
      known->collider.Prefetch();
      known->component.Prefetch();
      known->plan.Ask();
    } else if (known->collider.Get() == &collider && known->component) {
      known->fighter->AskAheadOfTouch();
    }
  }

 private:
  struct alignas(64) Known {
    const engine::Collider* address = nullptr;
    Handle<engine::Collider> collider;
    Handle<engine::Component> component;
    IFighter* fighter = nullptr;
    TouchPlan plan;
  };

  size_t Home(const engine::Collider* collider) const {
    // Fibonacci hashing of the address, whose lowest bits the allocator's alignment leaves the same.
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(collider) * 0x9E3779B97F4A7C15ull) >> m_shift);
  }

  const Known* Find(const engine::Collider* collider) const {
    const size_t mask = m_slots.size() - 1;
    for (size_t at = Home(collider);; at = (at + 1) & mask) {
      const Known& known = m_slots[at];
      if (known.address == collider) return &known;
      if (!known.address) return nullptr;
    }
  }

  Known& SlotFor(const engine::Collider* collider) {
    if (2 * (m_used + 1) > m_slots.size()) Rebuild(m_slots.empty() ? kFirstSlots : m_slots.size());
    const size_t mask = m_slots.size() - 1;
    for (size_t at = Home(collider);; at = (at + 1) & mask) {
      Known& known = m_slots[at];
      if (known.address == collider) return known;
      if (!known.address) {
        ++m_used;
        known.address = collider;
        return known;
      }
    }
  }

  // Out of line, as most touches find what they touch known.
  [[gnu::noinline]] IFighter* Learn(Known& known, engine::Collider& collider) {
    const engine::Node& node = *collider.GetNode();
    known.collider = &collider;
    known.component = nullptr;
    known.fighter = nullptr;
    for (int i = 0; i < node.ComponentCount(); ++i) {
      engine::Component* component = node.ComponentAt(i);
      if (auto* fighter = dynamic_cast<IFighter*>(component)) {
        known.component = component;
        known.fighter = fighter;
        known.plan = {};
        fighter->PlanTouch(known.plan);
        break;
      }
    }
    return known.fighter;
  }

  // Those whose collider or fighter has gone are swept out as the table fills; a table still half full of the living
  // grows.
  void Rebuild(size_t slots) {
    std::vector<Known> old = std::exchange(m_slots, {});
    size_t living = 0;
    for (const Known& known : old) living += known.collider && known.component ? 1 : 0;
    while (4 * (living + 1) > slots) slots *= 2;
    m_slots.resize(slots);
    m_shift = 64 - std::countr_zero(slots);
    m_used = 0;
    for (Known& known : old) {
      if (!known.collider || !known.component) continue;
      Known& slot = SlotFor(known.address);
      slot.collider = std::move(known.collider);
      slot.component = std::move(known.component);
      slot.fighter = known.fighter;
      slot.plan = known.plan;
    }
  }

  static constexpr size_t kFirstSlots = 512;

  std::vector<Known> m_slots;
  int m_shift = 64;
  size_t m_used = 0;
};

void AbilityItemProxyObj::Bind(AbilityItem& item) {
  m_item = &item;
  m_fighters = &engine::World::Current().Service<KnownFighters>();
  engine::Collider* collider = AddCollider(*GetNode(), item.CollisionExecuteData());
  if (!collider) return;
  collider->SetOnEnter({this, &AbilityItemProxyObj::OnProxyTriggerEnter});
  collider->SetOnEnterAhead({this, &AbilityItemProxyObj::OnProxyTriggerAhead});
}

void AbilityItemProxyObj::OnFrame() {
  if (!m_item) return GetNode()->Destroy();
  GetNode()->SetPosition(m_item->Position());
}

void AbilityItemProxyObj::OnProxyTriggerEnter(engine::Collider& other) {
  if (!m_item) return;
  if (const IFighter* unit = m_fighters->Of(other)) m_item->Touch(*unit);
}

void AbilityItemProxyObj::OnProxyTriggerAhead(engine::Collider& other, int level) {
  if (m_item) m_fighters->AskAhead(other, level);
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
