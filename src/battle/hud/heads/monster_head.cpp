#include "battle/hud/heads/monster_head.h"

#include <algorithm>

#include "battle/hud/heads/head_parts.h"
#include "battle/level/out_of_sight.h"
#include "engine/base/clock.h"
#include "engine/base/prefetch.h"
#include "engine/scene/world.h"
#include "framework/presentation/ui/ui_view_base.h"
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
  using Launch = void (*)(MonsterHead&, NumberKind, const std::string&, int32_t, bool);

  WaitingNumbers() {
    engine::World::Current().On(engine::Phase::Network).Add({this, &WaitingNumbers::LaunchAll});
    // Room for a blow on a crowd, which would otherwise grow the list again and again in its own frame.
    m_waiting.reserve(512);
  }

  static WaitingNumbers* Find() {
    return engine::World::Exists() ? engine::World::Current().FindService<WaitingNumbers>() : nullptr;
  }

  void Add(MonsterHead& head, Launch launch, NumberKind kind, const std::string& text, int32_t stray, bool headShown) {
    m_waiting.push_back({&head, launch, kind, text, stray, headShown});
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
      if (MonsterHead* head = number.head.Get()) {
        number.launch(*head, number.kind, number.text, number.stray, number.headShown);
      }
    }
  }

 private:
  // How many numbers ahead the walk asks for the memory of a head, a step at a time: whether it lives, then the head,
  // then its node and numbers, then what the numbers hold. Heads lie anywhere on the heap, and each launch reads its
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
  }

  struct Waiting {
    Handle<MonsterHead> head;
    Launch launch;
    NumberKind kind;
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
  m_numbers = Widget<FloatingNumbers>("Numbers");
  m_numbersAt = m_numbers.Get();
  LaunchWaitingNumbers();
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
  // Its children are its bar and, last, the node that draws its numbers, which shows nothing while none is in the air.
  if (!m_infoRoot || node.ChildCount() != 2 || node.Child(0) != m_infoRoot.Get()) return false;
  if (!m_numbers || node.Child(1) != m_numbers->GetNode() || !m_numbers->InFlight().empty()) return false;
  if (m_numbers->GetNode()->ChildCount() != 0) return false;
  if (!node.GetComponent<engine::RectTransform>()->Elements().empty()) return false;
  return !m_infoRoot->IsActiveSelf() || (m_infoFade && m_infoFade->IsEnabled() && m_infoFade->Alpha() <= 0);
}

bool MonsterHead::ShowsHp() const { return m_infoRoot->IsActiveSelf() && (!m_infoFade || m_infoFade->Alpha() > 0); }

// A number over a head beyond the edge of the screen can wait for a later frame, where it rises unseen all the same;
// one asked for in the fixed steps waits for their end.
void MonsterHead::Float(NumberKind kind, const std::string& text) {
  const int32_t stray = DrawStray(kind);
  if (Owner() && out_of_sight::Hides(Owner()->GetPos() + Offset())) {
    return out_of_sight::Later({this, [this, kind, text, stray] {
                                  if (!IsBeingDestroyed()) Launch(kind, text, stray, GetNode()->IsActiveInHierarchy());
                                }});
  }
  if (Clock::Main().InFixedStep()) {
    return engine::World::Current().Service<WaitingNumbers>().Add(*this, &LaunchWaiting, kind, text, stray,
                                                                  GetNode()->IsActiveInHierarchy());
  }
  LaunchWaitingNumbers();
  Launch(kind, text, stray, GetNode()->IsActiveInHierarchy());
}

// A head that is being destroyed takes its numbers with it, as it would have taken them had they risen.
void MonsterHead::LaunchWaiting(MonsterHead& head, NumberKind kind, const std::string& text, int32_t stray,
                                bool headShown) {
  if (!head.IsBeingDestroyed()) head.Launch(kind, text, stray, headShown);
}

// Numbers that are in the air together keep apart, so that each can be read; those under a hidden head are not seen.
void MonsterHead::Launch(NumberKind kind, const std::string& text, int32_t stray, bool shown) {
  if (m_numbers) m_numbers->Launch(kind, text, stray, shown);
}

void MonsterHead::PrefetchLaunch() const {
  PrefetchBytes(GetNode(), sizeof(engine::Node));
  m_numbers.Prefetch();
  if (m_numbersAt) PrefetchBytes(m_numbersAt, sizeof(FloatingNumbers));
}

void MonsterHead::AskAheadOfRelease(int level) const {
  if (level == 0) return PrefetchBytes(this, sizeof(MonsterHead));
  if (level == 1) {
    // What tells whether it is shown, and the parts it looks at to learn that.
    PrefetchOwner();
    PrefetchBytes(GetNode(), sizeof(engine::Node));
    m_infoRoot.Prefetch();
    m_infoFade.Prefetch();
    m_numbers.Prefetch();
    if (m_numbersAt) PrefetchBytes(m_numbersAt, sizeof(FloatingNumbers));
    return;
  }
  if (level == 2) {
    if (const engine::Node* info = m_infoRoot.Peek()) PrefetchBytes(info, sizeof(engine::Node));
    if (const engine::CanvasGroup* fade = m_infoFade.Peek()) PrefetchBytes(fade, sizeof(engine::CanvasGroup));
    if (m_numbers) PrefetchBytes(m_numbersAt->GetNode(), sizeof(engine::Node));
  }
  GetNode()->AskAheadOfDestroy(level - 1);
}

void MonsterHead::PrefetchParts() const {
  if (!m_numbers) return;
  m_numbersAt->PrefetchNumbers();
  // The node of the numbers, whose parent tells a launch where the head stands.
  PrefetchBytes(m_numbersAt->GetNode(), sizeof(engine::Node));
}

void MonsterHead::Crit(const std::string& text) { Float(NumberKind::Crit, text); }
void MonsterHead::NormalDamage(const std::string& text) { Float(NumberKind::NormalDamage, text); }
void MonsterHead::Miss() { Float(NumberKind::Miss); }

void MonsterHead::OnRelease() {
  // A head let go first launches the numbers that wait, as they would have risen before it went.
  if (!IsBeingDestroyed()) LaunchWaitingNumbers();
  // What is in the air over a head that is let go is seen no more.
  if (FloatingNumbers* numbers = m_numbers.Get()) numbers->Clear();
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
