// The icons of the buffs that act on the whole team.
#pragma once

#include "battle/hud/main/flying_icons.h"
#include "battle/units/team_buffs/team_buffs.h"
#include "framework/presentation/ui/view_list.h"

namespace emberwick::battle {

// The widgets "Desc" and "Flash" are optional.
class UIBuffItemView : public framework::UIViewBase {
 public:
  void SetBuff(const TeamBuffData& buff);
  void Flash();
  int32_t Id() const { return m_id; }

  Delegate<> OnClickBuff;

 private:
  void OnInit() override;

  int32_t m_id = 0;
};

class UIBuffStatusView : public framework::UIViewBase {
 public:
  static constexpr size_t MAX_SHOW_COUNT = 6;

  // Only the first six are looked at, so a hidden one among them leaves a place unused.
  static std::vector<TeamBuffData> ShownBuffs(const std::vector<TeamBuffData>& buffs);

  Delegate<> OnSelectBuffHandler;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

  void UpdateBuff();
  // Null when a buff was taken off.
  void OnBuffUpdate(const TeamBuffData* added);

  framework::ViewList<UIBuffItemView> m_buffItemViewList;
  FlyingIcons m_trails;
};

}  // namespace emberwick::battle
