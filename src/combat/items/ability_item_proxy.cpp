#include "combat/items/ability_item_proxy.h"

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

void AbilityItemProxyObj::Bind(AbilityItem& item) {
  m_item = &item;
  engine::Collider* collider = AddCollider(*GetNode(), item.CollisionExecuteData());
  if (collider) collider->SetOnEnter({this, &AbilityItemProxyObj::OnProxyTriggerEnter});
}

void AbilityItemProxyObj::OnFrame() {
  if (!m_item) return GetNode()->Destroy();
  GetNode()->SetPosition(m_item->Position());
}

void AbilityItemProxyObj::OnProxyTriggerEnter(engine::Collider& other) {
  const auto* unit = other.GetNode()->GetComponent<IFighter>();
  if (m_item && unit) m_item->Touch(*unit);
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
