#include "battle/hud/heads/head.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "battle/hud/heads/hud_projection.h"
#include "battle/units/fighter/scene_fighter_object.h"
#include "engine/base/arena.h"
#include "engine/base/cast.h"
#include "engine/base/clock.h"
#include "engine/base/prefetch.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/image.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/ui/ui_root_instance.h"

namespace emberwick::battle {
namespace {

float Fraction(int64_t value, int64_t maximum) {
  return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0;
}

// Heads in a crowd stand at least this far apart, and climb at most this far above their units.
constexpr float kCrowdGap = 6;
constexpr float kMostLift = 240;
// How fast a head eases to its new place, per second.
constexpr float kLiftEase = 12;
// How far a head on the screen keeps from its sides.
constexpr float kEdgeMargin = 24;
// How far a head keeps from what keeps heads off.
constexpr float kEdgeGap = 12;
// How fast a head fades beneath what hides heads, and comes back, per second.
constexpr float kFadeSpeed = 8;
// How many heads ahead the follower's walk asks for a head's memory, and for its nodes once the head has come: heads
// and nodes lie anywhere on the heap, and the walk reads every one of them.
constexpr size_t kLookAhead = 8;

// The first of each kind among a node's components, as each kind's own lookup would find it, in one pass. The two
// final kinds are told by their type alone, so that only the other components are asked whether they are a text.
struct ShowingParts {
  const engine::RectTransform* rect = nullptr;
  const engine::Text* text = nullptr;
  const engine::Image* image = nullptr;
};

ShowingParts PartsOf(const engine::Node& node) {
  ShowingParts parts;
  for (int i = 0; i < node.ComponentCount(); ++i) {
    const engine::Component* component = node.ComponentAt(i);
    if (const auto* rect = CastTo<const engine::RectTransform>(component)) {
      if (!parts.rect) parts.rect = rect;
    } else if (const auto* image = CastTo<const engine::Image>(component)) {
      if (!parts.image) parts.image = image;
    } else if (!parts.text) {
      parts.text = dynamic_cast<const engine::Text*>(component);
    }
  }
  return parts;
}

// What `node` shows, in the space of `head`: a text counts as wide as its words, and a blank image not at all.
void AddExtent(const engine::Node& head, const engine::Node& node, std::optional<Rect>& extent) {
  if (!node.IsActiveInHierarchy()) return;
  if (const ShowingParts parts = PartsOf(node); const auto* rect = parts.rect) {
    Rect shown = rect->LocalRect();
    const auto* text = parts.text;
    const auto* image = parts.image;
    if (text && text->IsEnabled() && !text->GetText().empty()) {
      const float width = std::min(shown.Size().x, text->PreferredWidth());
      shown = {{shown.Center().x - width / 2, shown.min.y}, {shown.Center().x + width / 2, shown.max.y}};
    } else if (!image || !image->IsEnabled() || !image->GetSprite()) {
      shown = Rect{};
    }
    if (shown.Size().x > 0 && shown.Size().y > 0) {
      const Vec2 low(head.InverseTransformPoint(node.TransformPoint(Vec3(shown.min, 0))));
      const Vec2 high(head.InverseTransformPoint(node.TransformPoint(Vec3(shown.max, 0))));
      const Rect placed{glm::min(low, high), glm::max(low, high)};
      extent = extent ? Rect{glm::min(extent->min, placed.min), glm::max(extent->max, placed.max)} : placed;
    }
  }
  for (int i = 0; i < node.ChildCount(); ++i) AddExtent(head, *node.Child(i), extent);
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
  // Does nothing for a head that is not on the list.
  void Remove(Head& head) {
    const size_t slot = head.m_followerSlot;
    if (slot == Head::kNotFollowed) return;
    m_heads.back()->m_followerSlot = slot;
    m_heads[slot] = m_heads.back();
    m_heads.pop_back();
    head.m_followerSlot = Head::kNotFollowed;
    // The next head to leave, such as another of a horde's bodies, moves the last into its slot: that head lies
    // anywhere on the heap, and is asked for now.
    if (!m_heads.empty()) __builtin_prefetch(&m_heads.back()->m_followerSlot, 1);
  }
  std::span<const Rect> KeptClearOfNumbers() const { return m_keptClearOfNumbers; }
  void AddKeepOff(const KeepsHeadsOff& widget) { m_keepOffs.push_back(&widget); }
  void RemoveKeepOff(const KeepsHeadsOff& widget) { std::erase(m_keepOffs, &widget); }

 private:
  void Update() {
    if (m_heads.empty()) return;
    const std::optional<HudProjection> projection = HudProjection::Take();
    const float deltaTime = Clock::Main().DeltaTime();
    m_crowd.clear();
    m_keptClearOfNumbers.clear();
    m_updatedLater.clear();
    const Rect view = projection ? projection->View() : Rect{};
    for (size_t i = 0; i < m_heads.size(); ++i) {
      Prefetch(i);
      Head* head = m_heads[i];
      if (!head->Owner() || !projection) {
        m_updatedLater.push_back(head);
        continue;
      }
      const Vec3 feet = head->m_ownerNode->Position();
      const Vec2 anchor = projection->WorldPointToUILocalPoint(feet + head->m_offset);
      head->GetNode()->SetLocalPosition({anchor, 0});
      // A head that stays on its unit has its place for good here, and the crowd's spreading never looks at it: it is
      // updated while it is at hand, so that the many bars of a horde are walked once a frame and not twice.
      if (!head->StandsClear()) {
        head->OnUpdate(deltaTime);
        continue;
      }
      m_updatedLater.push_back(head);
      std::optional<Rect> extent;
      AddExtent(*head->GetNode(), head->TakesRoom(), extent);
      if (!extent) continue;
      const float feetX = projection->WorldPointToUILocalPoint(feet).x;
      m_crowd.push_back({head, anchor, *extent, view.min.x <= feetX && feetX <= view.max.x});
    }
    KeptOff();
    Spread(view, deltaTime);
    for (Head* head : m_updatedLater) head->OnUpdate(deltaTime);
  }

  // Asks for the memory of the heads that the walk will meet after the one at `index`.
  void Prefetch(size_t index) const {
    if (index + 2 * kLookAhead < m_heads.size()) {
      const Head* ahead = m_heads[index + 2 * kLookAhead];
      __builtin_prefetch(ahead);
      // Whatever lines the owner and its node happen to straddle.
      PrefetchBytes(&ahead->m_owner, sizeof ahead->m_owner + sizeof ahead->m_ownerNode + 63);
    }
    if (index + kLookAhead < m_heads.size()) {
      const Head* ahead = m_heads[index + kLookAhead];
      ahead->m_owner.Prefetch();
      if (ahead->m_ownerNode) PrefetchBytes(ahead->m_ownerNode, sizeof(engine::Node));
      PrefetchBytes(ahead->GetNode(), sizeof(engine::Node));
    }
  }

  // What keeps heads off, in the space of the HUD canvas, with a gap around it; and what hides them, without one.
  void KeptOff() {
    m_keptOff.clear();
    m_hiding.clear();
    const engine::RectTransform& canvas = *framework::UIRootInstance::Instance().HudCanvasRect();
    for (const KeepsHeadsOff* widget : m_keepOffs) {
      const Rect screen = widget->GetNode()->GetComponent<engine::RectTransform>()->ScreenRect();
      const Vec2 low = canvas.ScreenToLocal(screen.min);
      const Vec2 high = canvas.ScreenToLocal(screen.max);
      if (widget->Hides()) {
        m_hiding.push_back({glm::min(low, high), glm::max(low, high)});
      } else {
        m_keptOff.push_back({glm::min(low, high) - Vec2(kEdgeGap), glm::max(low, high) + Vec2(kEdgeGap)});
      }
    }
  }

  // A head that any widget that hides heads covers in part fades out, and comes back once it is clear.
  void Fade(Head& head, const Rect& placed, float deltaTime) const {
    const bool isCovered =
        std::ranges::any_of(m_hiding, [&placed](const Rect& hiding) { return !hiding.Intersection(placed).IsEmpty(); });
    const float shown = isCovered ? std::max(0.f, head.m_shown - deltaTime * kFadeSpeed)
                                  : std::min(1.f, head.m_shown + deltaTime * kFadeSpeed);
    if (shown == head.m_shown) return;
    head.m_shown = shown;
    head.GetNode()->GetOrAddComponent<engine::CanvasGroup>()->SetAlpha(shown);
  }

  // Heads that would cover one another climb, the one higher on the screen over the lower, so that each can be read.
  // A head whose unit stands on the screen is moved sideways until all of it is on the screen too, clear of the edge,
  // and climbs over what keeps heads off in the lower half of the screen; beneath what does so in the upper half it
  // stays, however high it would have climbed. One whose unit stands beyond a side goes wholly beyond it too, so that
  // no piece of it is left on the screen.
  void Spread(const Rect& view, float deltaTime) {
    std::ranges::sort(m_crowd, [](const Crowded& a, const Crowded& b) {
      return a.anchor.y != b.anchor.y ? a.anchor.y < b.anchor.y : a.anchor.x < b.anchor.x;
    });
    m_taken.clear();
    for (const Crowded& crowded : m_crowd) {
      Vec2 place = crowded.anchor;
      if (crowded.unitShown) {
        place.x += std::max(0.f, view.min.x + kEdgeMargin - (place.x + crowded.extent.min.x)) -
                   std::max(0.f, place.x + crowded.extent.max.x - (view.max.x - kEdgeMargin));
      } else if (place.x < view.Center().x) {
        place.x -= std::max(0.f, place.x + crowded.extent.max.x - view.min.x);
      } else {
        place.x += std::max(0.f, view.max.x - (place.x + crowded.extent.min.x));
      }
      const Rect own{place + crowded.extent.min, place + crowded.extent.max};
      float lift = 0;
      const auto climbOver = [&own, &lift](const Rect& taken, float gap) {
        if (taken.Intersection({own.min + Vec2(0, lift), own.max + Vec2(0, lift)}).IsEmpty()) return false;
        lift = taken.max.y + gap - own.min.y;
        return true;
      };
      const auto isHigh = [&view](const Rect& keptOff) { return keptOff.Center().y > view.Center().y; };
      for (bool moved = true; moved && lift < kMostLift;) {
        moved = false;
        for (const Rect& taken : m_taken) moved = climbOver(taken, kCrowdGap) || moved;
        if (!crowded.unitShown) continue;
        for (const Rect& keptOff : m_keptOff) moved = (!isHigh(keptOff) && climbOver(keptOff, 0)) || moved;
      }
      lift = std::min(lift, kMostLift);
      const auto holdBeneath = [&](float& held) {
        for (const Rect& keptOff : m_keptOff) {
          const Rect lifted{own.min + Vec2(0, held), own.max + Vec2(0, held)};
          if (crowded.unitShown && isHigh(keptOff) && !keptOff.Intersection(lifted).IsEmpty()) {
            held = keptOff.min.y - own.max.y;
          }
        }
      };
      holdBeneath(lift);
      m_taken.push_back({own.min + Vec2(0, lift), own.max + Vec2(0, lift)});
      Head& head = *crowded.head;
      head.m_lift += (lift - head.m_lift) * std::min(1.f, deltaTime * kLiftEase);
      // The easing never takes a head up beneath those rows, not even for a frame.
      holdBeneath(head.m_lift);
      const Vec2 placed = place + Vec2(0, head.m_lift);
      head.GetNode()->SetLocalPosition({placed, 0});
      Fade(head, {placed + crowded.extent.min, placed + crowded.extent.max}, deltaTime);
      if (head.KeepsNumbersOff())
        m_keptClearOfNumbers.push_back({placed + crowded.extent.min, placed + crowded.extent.max});
    }
  }

  struct Crowded {
    Head* head;
    Vec2 anchor;
    Rect extent;
    bool unitShown;
  };

  std::vector<Head*> m_heads;
  // Those whose update waits until the crowd has been spread, in the order of the heads.
  std::vector<Head*> m_updatedLater;
  std::vector<const KeepsHeadsOff*> m_keepOffs;
  std::vector<Crowded> m_crowd;
  std::vector<Rect> m_taken;
  std::vector<Rect> m_keptOff;
  std::vector<Rect> m_hiding;
  std::vector<Rect> m_keptClearOfNumbers;
};

// The heads that wait to be destroyed. A horde's bodies leave in one frame, and the destruction of all their heads in
// it would make it several times as long as any other: a head that shows nothing any more waits for the next frames,
// which destroy a few each, in the order they went.
class HeadsGoing final : public Object {
 public:
  HeadsGoing() { engine::World::Current().On(engine::Phase::Network).Add({this, &HeadsGoing::DestroySome}); }

  void Destroy(Head& head) {
    if (!head.CanWaitToBeDestroyed() || !head.ShowsNothing()) return head.GetNode()->Destroy();
    // What the destruction would do at once to what is seen, and to the other heads: none of it can be drawn, and it
    // leaves the follower. Its widgets stay as they are, for switching them off would cost as much as destroying them.
    head.m_isBeingDestroyed = true;
    engine::World::Current().Service<HeadFollower>().Remove(head);
    // Held by the head, which goes with its node: its owner's handle made its record, which the node mostly lacks.
    m_waiting.push_back(&head);
  }

 private:
  static constexpr int kDestroyedPerFrame = 16;

  void DestroySome() {
    for (int turns = kDestroyedPerFrame; turns > 0 && !m_waiting.empty();) {
      const Handle<Head> head = m_waiting.front();
      m_waiting.pop_front();
      // One that went with its canvas takes no turn.
      if (!head) continue;
      head->GetNode()->Destroy();
      --turns;
    }
  }

  std::deque<Handle<Head>> m_waiting;
};

void DestroyHead(Head& head) {
  head.Release();
  engine::World::Current().Service<HeadsGoing>().Destroy(head);
}

std::span<const Rect> PlacesNumbersKeepOff() {
  return engine::World::Current().Service<HeadFollower>().KeptClearOfNumbers();
}

void KeepsHeadsOff::Describe(engine::Fields& fields) { fields.Add("hides", m_hides); }

void KeepsHeadsOff::OnEnabled() { engine::World::Current().Service<HeadFollower>().AddKeepOff(*this); }
void KeepsHeadsOff::OnDisabled() { engine::World::Current().Service<HeadFollower>().RemoveKeepOff(*this); }

void Head::Describe(engine::Fields& fields) { fields.Add("offset", m_offset); }

void Head::OnCreated() {
  m_hpSlider = Widget<engine::Image>("HpSlider");
  m_playerLevel = Widget<engine::Text>("Level");
  OnAwake();
}

// A head that waits to be destroyed has left the follower for good.
void Head::OnEnabled() {
  if (!m_isBeingDestroyed) engine::World::Current().Service<HeadFollower>().Add(*this);
}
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
    // A head is moved with its unit in every frame: it is made beside the unit, wherever the unit lives.
    const Arena::Scope beside(Arena::Holds(&unit));
    onLoaded(*head->Instantiate(framework::UIRootInstance::Instance().HudCanvas()->GetNode()));
  };
  framework::ResourceMgr::Instance().LoadAsset<engine::Template>(address, {&unit, instantiate});
}

}  // namespace emberwick::battle
