// An item's stand-in in the scene: its trigger volume and its looks.
#pragma once

#include "engine/scene/node.h"

namespace emberwick::engine {
class Collider;
}  // namespace emberwick::engine

namespace emberwick::combat {

class AbilityItem;
class KnownFighters;

// Follows the item's position, tells it of the units that enter, and destroys its node once the item is gone.
class AbilityItemProxyObj : public engine::Component {
 public:
  void Bind(AbilityItem& item);

 private:
  void OnFrame() override;
  void OnProxyTriggerEnter(engine::Collider& other);
  // A blow on a crowd waits for each fighter's memory in turn, unless it is asked for before the fighter's turn.
  void OnProxyTriggerAhead(engine::Collider& other, int level);

  Handle<AbilityItem> m_item;
  // The world's, which outlives the world's nodes: each touch of a blow on a crowd would otherwise look it up.
  KnownFighters* m_fighters = nullptr;
};

// Makes the node "AbilityItemProxy" where the item is.
engine::Node* CreateAbilityItemProxyObj(AbilityItem& item);

}  // namespace emberwick::combat
