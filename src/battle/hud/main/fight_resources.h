// The battle screen's counters, the price of the next hero, and the icons that fly to and from them.
#pragma once

#include <deque>

#include "battle/hud/main/flying_icons.h"
#include "battle/level/drops/scene_drop_item_data.h"
#include "config/generated/items.h"

namespace emberwick::battle {

// A counter's key, which is also its place among its siblings.
enum class EUIFightResourceType : int32_t {
  Coin,
  MuCai,
  FuTou,
  Point,
  SliverChest,
  GoldChest,
  DiamondChest,
  ShiTou,
  AddPackageStatistics,
};

class UIFightResItemView : public framework::UIViewBase {
 public:
  void SetData(int64_t num) { SetText(Num(), std::to_string(num)); }
  void SetType(EUIFightResourceType type);
  engine::Node* Num() const { return GetObject("Count"); }

 private:
  void OnHide() override { SetData(0); }
};

// Follows the battle's events from Show to Hide. A hidden counter is updated like the others.
class FightResources : public Object {
 public:
  static constexpr float TickDropCollectQueueInterval = 0.2f;

  void Init(const framework::UIViewBase& screen);
  void Show();
  void SlideOut();
  void Update();
  void Hide();
  void Dispose();

 private:
  UIFightResItemView* Counter(int32_t key) const;
  void SetCount(EUIFightResourceType type, int64_t value);
  void SlideTo(Vec2 position);

  void OnFightBattleCoinUpdate(int64_t coin);
  void OnTeamUnitCountUpdate(int32_t count);
  void OnFightBattlePointUpdate(int32_t value) { SetCount(EUIFightResourceType::Point, value); }
  void OnFightChestUpdate(int32_t type, int32_t value);
  void OnFightItemUpdate(int32_t itemId);
  void OnDropCollect(const SceneDropItemData& drop) { m_dropCollectQueue.push_back(drop.DropBaseItem); }
  void DoDropCollect(const config::CfgDropBase* drop);
  void OnCostResource(const config::CfgItemBase& item, const Vec3& pos);

  Handle<engine::RectTransform> m_resourceRoot;
  Handle<engine::Text> m_needCoin;
  Vec2 m_resourceSourcePos{0};
  std::vector<Owned<UIFightResItemView>> m_resItemViewList;
  FlyingIcons m_collectIcons;
  // A burst of pick-ups flies one icon at a time.
  std::deque<const config::CfgDropBase*> m_dropCollectQueue;
  double m_lastTickTime = 0;
};

}  // namespace emberwick::battle
