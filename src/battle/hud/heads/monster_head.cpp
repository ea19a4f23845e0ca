#include "battle/hud/heads/monster_head.h"

#include <algorithm>
#include <type_traits>

#include "battle/hud/heads/head_parts.h"
#include "battle/level/out_of_sight.h"
#include "engine/base/clock.h"
#include "engine/base/prefetch.h"
#include "engine/scene/world.h"
#include "framework/presentation/ui/ui_widgets.h"

namespace emberwick::battle {
namespace {

// The numbers that the blows of the frame's fixed steps ask for, where a blow on a crowd asks for hundreds: they rise
// together when the steps are over, at the frame's replies and before its updates and tweens, so that one launch after
// another keeps the code of a launch at hand. They rise in the order asked for, each as it would have then: whatever
// touches what a launch reads or changes in between, such as a head that is made or let go, or a number asked for
// outside the steps, launches those that wait first.
class WaitingNumbers final : public Object {
 public:
  using Launch = void (*)(MonsterHead&, const std::string&, int32_t, bool);

  WaitingNumbers() {
    engine::World::Current().On(engine::Phase::Network).Add({this, &WaitingNumbers::LaunchAll});
    // Room for a blow on a crowd, which would otherwise grow the list again and again in its own frame.
    m_waiting.reserve(512);
  }

  static WaitingNumbers* Find() {
    return engine::World::Exists() ? engine::World::Current().FindService<WaitingNumbers>() : nullptr;
  }

  void Add(MonsterHead& head, Launch launch, const std::string& text, int32_t stray, bool headShown) {
    m_waiting.push_back({&head, launch, text, stray, headShown});
  }

  void LaunchAll() {
    if (m_launching || m_waiting.empty()) return;
    m_launching = true;
    struct Done {
      WaitingNumbers& waiting;
      ~Done() {
        waiting.m_waiting.clear();
        waiting.m_launching = false;
      }
    } done{*this};
    for (size_t i = 0; i < m_waiting.size(); ++i) {
      Prefetch(i);
      const Waiting& number = m_waiting[i];
      if (MonsterHead* head = number.head.Get()) number.launch(*head, number.text, number.stray, number.headShown);
    }
  }

 private:
  // How many numbers ahead the walk asks for the memory of a head, a step at a time: whether it lives, then the head,
  // then its node and parts, then whether their texts live. Heads lie anywhere on the heap, and each launch reads its
  // own.
  static constexpr size_t kLookAhead = 3;

  void Prefetch(size_t index) const {
    const auto ahead = [this, index](size_t steps) -> const Handle<MonsterHead>* {
      const size_t at = index + steps * kLookAhead;
      return at < m_waiting.size() ? &m_waiting[at].head : nullptr;
    };
    if (const auto* head = ahead(4)) head->Prefetch();
    if (const auto* head = ahead(3); head && *head) PrefetchBytes(head->Get(), sizeof(MonsterHead));
    if (const auto* head = ahead(2); head && *head) (*head)->PrefetchLaunch();
    if (const auto* head = ahead(1); head && *head) (*head)->PrefetchParts();
    // A head without a part of its own takes the pool's last.
    HeadPartPool::Instance().PrefetchNext<NormalDamageHeadPart>(kLookAhead, 2 * kLookAhead);
  }

  struct Waiting {
    Handle<MonsterHead> head;
    Launch launch;
    std::string text;
    int32_t stray;
    // Whether the head was up when the number was asked for: the blow brings it up, or another hides it.
    bool headShown;
  };

  std::vector<Waiting> m_waiting;
  bool m_launching = false;
};

void LaunchWaitingNumbers() {
  if (WaitingNumbers* waiting = WaitingNumbers::Find()) waiting->LaunchAll();
}

}  // namespace

MonsterHead::MonsterHead() = default;
MonsterHead::~MonsterHead() = default;

void MonsterHead::OnAwake() {
  m_bar.Bind(*GetNode(), TrailingBar::Style::Plain);
  m_flash.Bind(*GetNode());
  m_infoRoot = Widget("InfoRoot");
  m_infoFade = Widget<engine::CanvasGroup>("InfoRoot");
  LaunchWaitingNumbers();
  HeadPartPool::Instance().Enter<NormalDamageHeadPart>();
  // Room for the numbers of a few blows in a row, made with the head rather than at the first blow.
  m_partsInFlight.reserve(4);
}

void MonsterHead::UpdateHp() {
  m_bar.Show(HpFraction());
  Head::UpdateHp();
  m_flash.Restart();
}

void MonsterHead::OnStart() {
  if (!m_infoRoot || ShowsHp()) UpdateHp();
}

// A bar that is up fades out of the picture rather than switch off, which would run the leave hooks of the bar and of
// each of its widgets: a blow on a crowd hides hundreds of bars at once. A bar whose head is not up yet switches off,
// so that the head comes up without waking it.
void MonsterHead::SetActiveHp(bool active) {
  if (!active && m_infoFade && m_infoRoot->IsActiveInHierarchy()) return m_infoFade->SetAlpha(0);
  framework::UIViewBase::SetActive(m_infoRoot, active);
  if (active && m_infoFade) m_infoFade->SetAlpha(1);
}

// A head switched off is not drawn. Its own node draws nothing, and all that the bar holds lies within it: switched
// off, or faded out by its group, none of it is drawn. Nothing of the bar takes the pointer.
bool MonsterHead::ShowsNothing() const {
  const engine::Node& node = *GetNode();
  if (!node.IsActiveSelf()) return true;
  if (!m_infoRoot || node.ChildCount() != 1 || node.Child(0) != m_infoRoot.Get()) return false;
  if (!node.GetComponent<engine::RectTransform>()->Elements().empty()) return false;
  return !m_infoRoot->IsActiveSelf() || (m_infoFade && m_infoFade->IsEnabled() && m_infoFade->Alpha() <= 0);
}

bool MonsterHead::ShowsHp() const { return m_infoRoot->IsActiveSelf() && (!m_infoFade || m_infoFade->Alpha() > 0); }

// A number over a head beyond the edge of the screen can wait for a later frame, where it rises unseen all the same;
// one asked for in the fixed steps waits for their end.
template <class Part>
void MonsterHead::Float(const std::string& text) {
  const int32_t stray = HeadPartBase::DrawStray<Part>();
  if (Owner() && out_of_sight::Hides(Owner()->GetPos() + Offset())) {
    return out_of_sight::Later({this, [this, text, stray] {
                                  if (!IsBeingDestroyed()) Launch<Part>(text, stray, GetNode()->IsActiveInHierarchy());
                                }});
  }
  if (Clock::Main().InFixedStep()) {
    return engine::World::Current().Service<WaitingNumbers>().Add(*this, &LaunchWaiting<Part>, text, stray,
                                                                  GetNode()->IsActiveInHierarchy());
  }
  LaunchWaitingNumbers();
  Launch<Part>(text, stray, GetNode()->IsActiveInHierarchy());
}

// A head that is being destroyed takes its numbers with it, as it would have taken them had they risen.
template <class Part>
void MonsterHead::LaunchWaiting(MonsterHead& head, const std::string& text, int32_t stray, bool headShown) {
  if (!head.IsBeingDestroyed()) head.Launch<Part>(text, stray, headShown);
}

// Numbers that are in the air together keep apart, so that each can be read; those under a hidden head are not seen.
template <class Part>
void MonsterHead::Launch(const std::string& text, int32_t stray, bool shown) {
  // The list outlives the call, for a blow on a crowd launches hundreds of numbers in one frame.
  thread_local std::vector<const HeadPartBase*> others;
  others.clear();
  if (shown) {
    for (const Owned<HeadPartBase>& part : m_partsInFlight) others.push_back(part.get());
  }
  Owned<HeadPartBase> taken;
  if constexpr (std::is_same_v<Part, NormalDamageHeadPart>) {
    if (m_parked) HeadPartPool::Instance().TakenFromHead();
    taken = std::move(m_parked);
  }
  if (!taken) taken = HeadPartPool::Instance().GetPool<Part>();
  auto* part = m_partsInFlight.emplace_back(std::move(taken)).get();
  part->Launch(*GetNode(), text, stray, others);
  part->FinishCallback = {this, &MonsterHead::Land<Part>};
}

// A landed number waits under the head for the next blow, unless one waits there already.
template <class Part>
void MonsterHead::Land(HeadPartBase* part) {
  const auto found = std::ranges::find(m_partsInFlight, part, &Owned<HeadPartBase>::get);
  if (std::is_same_v<Part, NormalDamageHeadPart> && !m_parked) {
    part->FinishCallback = {};
    m_parked = std::move(*found);
    HeadPartPool::Instance().KeptByHead();
  } else {
    HeadPartPool::Instance().Push<Part>(std::move(*found));
  }
  m_partsInFlight.erase(found);
}

void MonsterHead::PrefetchLaunch() const {
  PrefetchBytes(GetNode(), sizeof(engine::Node));
  if (!m_partsInFlight.empty()) {
    PrefetchBytes(m_partsInFlight.data(), m_partsInFlight.size() * sizeof m_partsInFlight[0]);
  }
  if (m_parked) PrefetchBytes(m_parked.get(), sizeof(HeadPartBase));
}

void MonsterHead::PrefetchParts() const {
  if (m_parked) m_parked->Prefetch();
}

void MonsterHead::Crit(const std::string& text) { Float<CritHeadPart>(text); }
void MonsterHead::NormalDamage(const std::string& text) { Float<NormalDamageHeadPart>(text); }
void MonsterHead::Miss() { Float<MissShowHeadPart>(); }

void MonsterHead::OnRelease() {
  // A head let go puts its parts back in the pool, where the numbers that wait may meet them.
  if (!IsBeingDestroyed()) LaunchWaitingNumbers();
  HeadPartPool::Instance().Leave();
  // Parts under a head that is being destroyed go with it.
  if (Owned<HeadPartBase> parked = std::move(m_parked)) {
    HeadPartPool::Instance().TakenFromHead();
    if (!IsBeingDestroyed()) HeadPartPool::Instance().Push<NormalDamageHeadPart>(std::move(parked));
  }
  for (Owned<HeadPartBase>& part : std::exchange(m_partsInFlight, {})) {
    if (!IsBeingDestroyed()) HeadPartPool::Instance().Push<HeadPartBase>(std::move(part));
  }
}

void MonsterHeadBoss::OnAwake() {
  MonsterHead::OnAwake();
  m_bossIconRoot = Widget<engine::TweenAnimation>("BossFlash");
}

void MonsterHeadBoss::OnStart() {
  MonsterHead::OnStart();
  auto* name = Widget<framework::UILocalizedText>("NameText");
  if (!name || !Owner()) return;
  name->SetKeyString(Owner()->Info()->Name);
  name->OnLocalize();
}

void MonsterHeadBoss::UpdateHp() {
  MonsterHead::UpdateHp();
  if (m_bossIconRoot) m_bossIconRoot->Restart();
}

}  // namespace emberwick::battle
