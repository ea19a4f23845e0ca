#include "battle/hud/heads/monster_head.h"

#include <algorithm>
#include <type_traits>

#include "battle/hud/heads/head_parts.h"
#include "battle/level/out_of_sight.h"
#include "framework/presentation/ui/ui_widgets.h"

namespace emberwick::battle {

MonsterHead::MonsterHead() = default;
MonsterHead::~MonsterHead() = default;

void MonsterHead::OnAwake() {
  m_bar.Bind(*GetNode(), TrailingBar::Style::Plain);
  m_flash.Bind(*GetNode());
  m_infoRoot = Widget("InfoRoot");
  m_infoFade = Widget<engine::CanvasGroup>("InfoRoot");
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

bool MonsterHead::ShowsHp() const { return m_infoRoot->IsActiveSelf() && (!m_infoFade || m_infoFade->Alpha() > 0); }

// A number over a head beyond the edge of the screen can wait for a later frame, where it rises unseen all the same.
template <class Part>
void MonsterHead::Float(const std::string& text) {
  const int32_t stray = HeadPartBase::DrawStray<Part>();
  if (Owner() && out_of_sight::Hides(Owner()->GetPos() + Offset())) {
    return out_of_sight::Later({this, [this, text, stray] { Launch<Part>(text, stray); }});
  }
  Launch<Part>(text, stray);
}

// Numbers that are in the air together keep apart, so that each can be read.
template <class Part>
void MonsterHead::Launch(const std::string& text, int32_t stray) {
  // The list outlives the call, for a blow on a crowd launches hundreds of numbers in one frame.
  thread_local std::vector<const HeadPartBase*> others;
  others.clear();
  for (const Owned<HeadPartBase>& part : m_partsInFlight) others.push_back(part.get());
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

void MonsterHead::Crit(const std::string& text) { Float<CritHeadPart>(text); }
void MonsterHead::NormalDamage(const std::string& text) { Float<NormalDamageHeadPart>(text); }
void MonsterHead::Miss() { Float<MissShowHeadPart>(); }

void MonsterHead::OnRelease() {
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
