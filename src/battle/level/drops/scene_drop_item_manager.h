// Scatters rolled drops over the ground. They lie there until they are collected or the scene goes.
#pragma once

#include <span>
#include <vector>

#include "battle/level/drops/scene_drop_item_data.h"
#include "engine/scene/node.h"
#include "framework/core/singleton.h"

namespace emberwick::battle {

class SceneDropItem;

class SceneDropItemManager : public framework::Singleton<SceneDropItemManager> {
 public:
  // Drops made in a frame at most. A blow on a crowd leaves hundreds: those beyond are made in the next frames, in the
  // order in which they fell, each leaping when it would have.
  static constexpr int kDropsPerFrame = 64;

  // Offsets on the ground that take the four quadrants in turn; the more, the wider they spread.
  static std::vector<Vec2> GetRandomPos(size_t count);

  // Each drop takes its record over. Whatever the drops draw from the game's random source is drawn here, made or not.
  void DropItem(const Vec3& centre, DropList records) { DropItem(centre, std::span(records)); }
  // The same, moving the records out of the span.
  void DropItem(const Vec3& centre, std::span<SceneDropItemData> records);
  // A drop of the stock when there is one, else a new one, standing at `ground`, a place on the ground.
  SceneDropItem* CreateDropItem(const Vec3& ground);

  // Makes drops out of sight until the stock holds `drops`: as many as the monsters there are can be expected to leave,
  // so that a blow on a crowd finds its drops made. The stock goes with the scene.
  void Stock(size_t drops);
  size_t StockCount();

 private:
  // Forgets the stock once it has gone with its scene.
  void Prune();
  // Holds the stock out of sight, and goes with the scene: so do the drops still to be made for it.
  engine::Node& StockHolder();

  Handle<engine::Node> m_stockHolder;
  std::vector<Handle<SceneDropItem>> m_stock;
  // The most that the stock was asked to hold: as many as may fall at once.
  size_t m_stockWanted = 0;
};

}  // namespace emberwick::battle
