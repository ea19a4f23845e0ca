// The small widget that hangs over a unit: it lives on the HUD canvas and follows the unit's place on screen.
#pragma once

#include <span>
#include <string>

#include "battle/hud/heads/head_widgets.h"
#include "battle/units/base/scene_object_base.h"
#include "engine/base/delegate.h"

namespace emberwick::engine {
class ComponentRegistry;
}  // namespace emberwick::engine

namespace emberwick::battle {

void RegisterHeadComponents(engine::ComponentRegistry& registry);

// A head finds its widgets by their node names, and does without those that its template leaves out.
class Head : public engine::Component {
 public:
  SceneObjectBase* Owner() const { return m_owner.Get(); }
  void SetOwner(SceneObjectBase* owner) {
    m_owner = owner;
    m_ownerNode = owner ? owner->GetNode() : nullptr;
  }
  // Lets go of the owner. Destroying a head does this too.
  void Release();
  void SetActive(bool active) { GetNode()->SetActive(active); }

  virtual void UpdateHp();
  virtual void UpdateLevel();
  // Whether the head makes room for others in a crowd. The many bars of monsters stay on their units.
  virtual bool StandsClear() const { return true; }
  // Whether the numbers that float from monsters keep clear of it: the team's own marks stay readable in a crowd.
  virtual bool KeepsNumbersOff() const { return false; }
  // Whether, once let go, nothing but its own widgets reaches it, so that its destruction can wait for a later frame
  // while it shows nothing: the bars of a horde, whose bodies leave together.
  virtual bool CanWaitToBeDestroyed() const { return false; }
  // Whether nothing of it is drawn or takes the pointer, nor will be unless the head is called.
  virtual bool ShowsNothing() const { return false; }
  // What of the head takes room among the others: all of it, unless a kind leaves out what only passes through it.
  virtual const engine::Node& TakesRoom() const { return *GetNode(); }

  void Describe(engine::Fields& fields) override;

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  // In every frame in which the head is shown. It must not show, hide or destroy a head.
  virtual void OnUpdate(float deltaTime) {}
  virtual void OnRelease() {}

  template <class T = engine::Node>
  T* Widget(std::string_view name) const {
    return FindWidget<T>(*GetNode(), name);
  }
  // From the owner's feet, in world units: template data, which no code changes.
  Vec3 Offset() const { return m_offset; }
  // The owner's Hp over its HpMax; 0 without a maximum.
  float HpFraction() const;
  void ShowLevel(int32_t level);
  // From the moment the head goes, though its destruction waits for a later frame.
  bool IsBeingDestroyed() const { return m_isBeingDestroyed; }
  // Asks for what letting go of the owner reads.
  void PrefetchOwner() const { m_owner.Prefetch(); }

 private:
  friend class HeadFollower;
  friend class HeadsGoing;

  void OnCreated() final;
  void OnEnabled() final;
  void OnStarted() final { OnStart(); }
  void OnDisabled() final;
  void OnDestroyed() final;

  static constexpr size_t kNotFollowed = SIZE_MAX;

  Handle<engine::Image> m_hpSlider;
  Handle<engine::Text> m_playerLevel;
  size_t m_followerSlot = kNotFollowed;
  // What the follower reads of every head in every frame comes last, beside the first members of the kind of head,
  // such as the state of a monster's bar that its update looks at.
  Handle<SceneObjectBase> m_owner;
  // The owner's node, which is its own for as long as the owner lives: the follower reads its place from here.
  const engine::Node* m_ownerNode = nullptr;
  // From the owner's feet, in world units.
  Vec3 m_offset{0, 2, 0};
  // How far the head stands above its place, to keep clear of others.
  float m_lift = 0;
  // How much of it shows, while it fades out beneath a widget that hides heads and back again.
  float m_shown = 1;
  bool m_isReleased = false;
  bool m_isBeingDestroyed = false;
};

// Marks a widget over the world, such as the row of buttons at the bottom of the battle, that the heads of units on
// the screen do not pass beneath: they climb over one in the lower half of the screen and stay under one in the upper.
// One that `hides`, such as a button of the city's side columns, lets a head stay with its unit and fades it out while
// any of it lies beneath.
class KeepsHeadsOff final : public engine::Component {
 public:
  bool Hides() const { return m_hides; }

  void Describe(engine::Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  bool m_hides = false;
};

// Where the heads that keep numbers off were placed in the last frame, in the space of the HUD canvas.
std::span<const Rect> PlacesNumbersKeepOff();

// Gives `onLoaded` an instance of the template on the HUD canvas, unless it fails to load or the unit is gone.
void LoadHeadTemplate(const std::string& address, SceneObjectBase& unit, Delegate<void(engine::Node&)> onLoaded);

// Puts a head that is bound to `owner` into `slot`, a member of the owner, and then calls `onLoaded`. Does nothing
// when the slot is taken.
template <class T>
void LoadHead(const std::string& address, SceneObjectBase& owner, Handle<T>& slot, Delegate<> onLoaded = {}) {
  if (slot) return;
  LoadHeadTemplate(address, owner, {&owner, [&owner, &slot, onLoaded](engine::Node& instance) {
                                      T* head = instance.GetComponent<T>();
                                      if (slot || !head) return instance.Destroy();
                                      slot = head;
                                      head->SetOwner(&owner);
                                      onLoaded();
                                    }});
}

// Releases and destroys the head. One that can wait and shows nothing leaves the follower at once and is destroyed in
// the next frames, a few a frame, in the order they went.
void DestroyHead(Head& head);

// Releases and destroys the head, if there is one.
template <class T>
void DestroyHead(Handle<T>& head) {
  if (head) DestroyHead(static_cast<Head&>(*head));
  head.Reset();
}

}  // namespace emberwick::battle
