// The numbers that float up from a monster's head, and their pool.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/prefetch.h"
#include "framework/core/random_helper.h"
#include "framework/core/singleton.h"
#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::battle {

class RisingNumbers;

class HeadPartBase : public framework::UIViewBase {
 public:
  // Where a part of the kind starts, to one side or the other of its style's start; drawn when the blow lands, for a
  // number that rises out of sight is launched in a later frame, and the draws of the frames between stay as they were.
  template <class Part>
  static int32_t DrawStray() {
    return framework::RandomHelper::RandomNumber(-Part::kScatter, Part::kScatter + 1);
  }
  // Hangs the part under `owner`, shows `text` unless it is empty, and lets it rise and fade from the place nearest its
  // start, moved sideways by `stray`, whose way up keeps clear of the `others` that can still be seen. Its template is
  // loaded at the first use.
  void Launch(engine::Node& owner, const std::string& text, int32_t stray, std::span<const HeadPartBase* const> others);
  // Loads the template out of sight, its text hidden as after a flight. False when it cannot be loaded.
  bool Prepare();
  // What the text still covers on its way up, in the space of its owner, while the owner shows: none once it has faded
  // or its part is hidden.
  Rect Flight() const;
  // Parks the part out of sight. An animation under way runs on, and tells nobody of its end.
  void Reset();
  // Destroys the instance.
  void Dispose();
  // Asks for the memory that tells whether the part's text lives, and for the part's nodes and text, ahead of a walk
  // that launches many.
  void Prefetch() const;

  // Told which part has landed.
  Delegate<void(HeadPartBase*)> FinishCallback;

 protected:
  struct Style {
    std::string_view assetName;
    Vec2 start;
    float rise;
  };

  explicit HeadPartBase(const Style& style) : m_style(style) {}

 private:
  friend class RisingNumbers;

  void OnInit() override;
  // Loads the template under `parent` at the first call.
  bool Load(engine::Node& parent);
  // Half the size of what the text covers at the height of its punch, with half the gap that numbers keep.
  Vec2 HalfReach() const;
  // From a start at `place`, as far as `risen` already, for a text of that half reach.
  Rect FlightFrom(Vec2 place, float risen, Vec2 halfReach) const;
  void Animate();
  // Reads where the flight begins, in the first frame that shows it.
  void BeginRise();
  // Shows the flight at `progress`, from 0 to 1.
  void Rise(float progress);
  void Finish();

  // Where a flight began and where it goes, and how far its punch and fade have come: a part flies once at a time.
  struct Rising {
    Vec3 from;
    Vec3 rest;
    Vec3 top;
    float fadeFrom = -1;
    bool punching = false;
    bool fading = false;
  };

  Style m_style;
  Handle<engine::Text> m_label;
  Rising m_rise;
  // Where the root, the text, the text's node and their places lie, only ever asked for ahead of a walk.
  const void* m_rootAt = nullptr;
  const void* m_labelAt = nullptr;
  const void* m_textAt = nullptr;
  const void* m_rootRectAt = nullptr;
  const void* m_textRectAt = nullptr;
};

class CritHeadPart final : public HeadPartBase {
 public:
  // How far the start may stray to either side.
  static constexpr int32_t kScatter = 5;
  CritHeadPart() : HeadPartBase({.assetName = "CritShow", .start = {0, 40}, .rise = 80}) {}
};

class NormalDamageHeadPart final : public HeadPartBase {
 public:
  static constexpr int32_t kScatter = 5;
  NormalDamageHeadPart() : HeadPartBase({.assetName = "DamageHp", .start = {0, 20}, .rise = 60}) {}
};

class MissShowHeadPart final : public HeadPartBase {
 public:
  static constexpr int32_t kScatter = 0;
  MissShowHeadPart() : HeadPartBase({.assetName = "MissShow", .start = {20, 60}, .rise = 100}) {}
};

class HeadPartPool : public framework::Singleton<HeadPartPool> {
 public:
  // A parked T, or else a new one.
  template <class T>
  Owned<HeadPartBase> GetPool() {
    std::vector<Owned<HeadPartBase>>& stack = Stack<T>();
    if (stack.empty()) return MakeOwned<T>();
    Owned<HeadPartBase> part = std::move(stack.back());
    stack.pop_back();
    return part;
  }
  // A part that is still animating goes back as a HeadPartBase, which nobody asks for.
  template <class T>
  void Push(Owned<HeadPartBase> part) {
    part->Reset();
    Stack<T>().push_back(std::move(part));
  }
  // Each head that is made brings a loaded T to the pool, up to one for each head there is, so that the first blow on
  // a crowd finds its numbers made already. `Leave` when the head goes.
  template <class T>
  void Enter() {
    std::vector<Owned<HeadPartBase>>& stack = Stack<T>();
    if (stack.size() + m_keptByHeads >= ++m_heads) return;
    Owned<HeadPartBase> part = MakeOwned<T>();
    if (part->Prepare()) stack.push_back(std::move(part));
  }
  // Asks for the memory of the parked parts that the next launches of a walk that launches many take, the last first:
  // for the part `far` from the top, and for what the part `near` from the top leads to.
  template <class T>
  void PrefetchNext(size_t near, size_t far) {
    const std::vector<Owned<HeadPartBase>>& stack = Stack<T>();
    if (far < stack.size()) PrefetchBytes(stack[stack.size() - 1 - far].get(), sizeof(HeadPartBase));
    if (near < stack.size()) stack[stack.size() - 1 - near]->Prefetch();
  }
  void Leave() {
    if (m_heads > 0) --m_heads;
  }
  // A head keeps a landed part under it for its next number, which counts as parked.
  void KeptByHead() { ++m_keptByHeads; }
  void TakenFromHead() {
    if (m_keptByHeads > 0) --m_keptByHeads;
  }
  // Half of what a part of the `kind` covers with the `text` at the height of its punch, as `measure` gives it: the
  // template sets the style, so parts of one kind that show one text measure it once.
  Vec2 Reach(std::string_view kind, const std::string& text, const std::function<Vec2()>& measure);
  // Destroys every parked part.
  void DisposeObject();

 private:
  // The parked parts of one kind.
  struct Parked {
    const std::type_info* kind;
    std::vector<Owned<HeadPartBase>> stack;
  };

  // In one statically linked program a type has one name, so its address stands for the type; there are a few kinds,
  // and a blow on a crowd asks for hundreds of parts at once.
  template <class T>
  std::vector<Owned<HeadPartBase>>& Stack() {
    for (Parked& parked : m_pool) {
      if (parked.kind == &typeid(T)) return parked.stack;
    }
    m_pool.push_back({&typeid(T), {}});
    return m_pool.back().stack;
  }

  std::vector<Parked> m_pool;
  std::unordered_map<std::string_view, std::unordered_map<std::string, Vec2>> m_reaches;
  size_t m_heads = 0;
  size_t m_keptByHeads = 0;
};

}  // namespace emberwick::battle
