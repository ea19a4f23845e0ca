#include "battle/hud/heads/monster_head.h"

#include <algorithm>

#include "battle/hud/heads/head_parts.h"

namespace emberwick::battle {
namespace {

// Numbers that are in the air together take these places in turn, so that each can be read.
constexpr Vec2 kLanes[] = {{0, 0}, {-66, 42}, {66, 42}, {0, 84}, {-78, -18}, {78, -18}};

}  // namespace

MonsterHead::MonsterHead() = default;
MonsterHead::~MonsterHead() = default;

void MonsterHead::OnAwake() {
  m_bar.Bind(*GetNode(), TrailingBar::Style::Plain);
  m_flash.Bind(*GetNode());
  m_infoRoot = Widget("InfoRoot");
}

void MonsterHead::UpdateHp() {
  m_bar.Show(HpFraction());
  Head::UpdateHp();
  m_flash.Restart();
}

void MonsterHead::SetActiveHp(bool active) { framework::UIViewBase::SetActive(m_infoRoot, active); }

template <class Part>
Part& MonsterHead::Float() {
  auto* part = static_cast<Part*>(m_partsInFlight.emplace_back(HeadPartPool::Instance().GetPool<Part>()).get());
  if (m_partsInFlight.size() == 1) m_nextLane = 0;
  part->Load(*GetNode(), kLanes[m_nextLane++ % std::size(kLanes)]);
  part->FinishCallback = {this, [this, part] {
                            const auto found = std::ranges::find(m_partsInFlight, part, &Owned<HeadPartBase>::get);
                            HeadPartPool::Instance().Push<Part>(std::move(*found));
                            m_partsInFlight.erase(found);
                          }};
  return *part;
}

void MonsterHead::Crit(const std::string& text) { Float<CritHeadPart>().SetValue(text); }
void MonsterHead::NormalDamage(const std::string& text) { Float<NormalDamageHeadPart>().SetValue(text); }
void MonsterHead::Miss() { Float<MissShowHeadPart>(); }

void MonsterHead::OnRelease() {
  // Parts under a head that is being destroyed go with it.
  for (Owned<HeadPartBase>& part : std::exchange(m_partsInFlight, {})) {
    if (!IsBeingDestroyed()) HeadPartPool::Instance().Push<HeadPartBase>(std::move(part));
  }
}

void MonsterHeadBoss::OnAwake() {
  MonsterHead::OnAwake();
  m_bossIconRoot = Widget<engine::TweenAnimation>("BossFlash");
}

void MonsterHeadBoss::UpdateHp() {
  MonsterHead::UpdateHp();
  if (m_bossIconRoot) m_bossIconRoot->Restart();
}

}  // namespace emberwick::battle
