#include "battle/hud/heads/head.h"

#include <vector>

#include "battle/hud/heads/hud_projection.h"
#include "battle/units/fighter/scene_fighter_object.h"
#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/ui/ui_root_instance.h"

namespace emberwick::battle {
namespace {

float Fraction(int64_t value, int64_t maximum) {
  return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0;
}

}  // namespace

// Moves all shown heads in one pass, after the camera has moved, so that they do not swim against the picture.
class HeadFollower final : public Object {
 public:
  HeadFollower() { engine::World::Current().On(engine::Phase::Layout).Add({this, &HeadFollower::Update}); }

  void Add(Head& head) {
    head.m_followerSlot = m_heads.size();
    m_heads.push_back(&head);
  }
  void Remove(const Head& head) {
    m_heads.back()->m_followerSlot = head.m_followerSlot;
    m_heads[head.m_followerSlot] = m_heads.back();
    m_heads.pop_back();
  }

 private:
  void Update() {
    if (m_heads.empty()) return;
    const std::optional<HudProjection> projection = HudProjection::Take();
    const float deltaTime = Clock::Main().DeltaTime();
    for (Head* head : m_heads) {
      if (const SceneObjectBase* owner = head->Owner(); owner && projection) {
        head->GetNode()->SetLocalPosition({projection->WorldPointToUILocalPoint(owner->GetPos() + head->m_offset), 0});
      }
      head->OnUpdate(deltaTime);
    }
  }

  std::vector<Head*> m_heads;
};

void Head::Describe(engine::Fields& fields) { fields.Add("offset", m_offset); }

void Head::OnCreated() {
  m_hpSlider = Widget<engine::Image>("HpSlider");
  m_playerLevel = Widget<engine::Text>("Level");
  OnAwake();
}

void Head::OnEnabled() { engine::World::Current().Service<HeadFollower>().Add(*this); }
void Head::OnDisabled() { engine::World::Current().Service<HeadFollower>().Remove(*this); }

void Head::OnDestroyed() {
  m_isBeingDestroyed = true;
  Release();
}

void Head::Release() {
  m_owner.Reset();
  if (!std::exchange(m_isReleased, true)) OnRelease();
}

void Head::UpdateHp() {
  if (m_owner && m_hpSlider) m_hpSlider->SetFillAmount(Fraction(m_owner->Info()->HP, m_owner->Info()->HPMax));
}

void Head::UpdateLevel() {
  if (m_owner) ShowLevel(m_owner->Info()->Level);
}

void Head::ShowLevel(int32_t level) {
  if (m_playerLevel) m_playerLevel->SetText(std::to_string(level));
}

float Head::HpFraction() const {
  const auto* fighter = dynamic_cast<const SceneFighterObject*>(Owner());
  if (!fighter) return 0;
  return Fraction(fighter->GetAttributeValue(EPropertyType::Hp).value_or(0),
                  fighter->GetAttributeValue(EPropertyType::HpMax).value_or(0));
}

void LoadHeadTemplate(const std::string& address, SceneObjectBase& unit, Delegate<void(engine::Node&)> onLoaded) {
  const auto instantiate = [&unit, onLoaded](engine::AssetPtr<engine::Template> head) {
    if (!head || !unit.IsAlive()) return;
    onLoaded(*head->Instantiate(framework::UIRootInstance::Instance().HudCanvas()->GetNode()));
  };
  framework::ResourceMgr::Instance().LoadAsset<engine::Template>(address, {&unit, instantiate});
}

}  // namespace emberwick::battle
