// What several of the hero screens do alike.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "framework/presentation/ui/ui_view_base.h"
#include "game/role/hero_data.h"

namespace emberwick::heroes {

// Of every grid on these screens.
inline constexpr float kRowHeight = 187;

// "1.2K" from a thousand on.
std::string ShortNumber(int64_t value);

// The package's equipment that the hero's career can wear, in the package's order.
game::ItemList WearableEquipment(const game::HeroData& hero);
// Tells the row id of whatever is added, changed or removed, until the owner's events are removed.
void ListenToPackage(Object* owner, const Delegate<void(int32_t)>& onChange);

// These open the item detail panel with its button for that hero.
void OfferToWear(const game::ItemPtr& item, const game::HeroData& hero);
void OfferToTakeOff(const game::EquipSlot& slot, const game::HeroData& hero);

// Lets a widget rise to the place that its template gave it, fading in if it has a canvas group.
class RisingWidget {
 public:
  RisingWidget() = default;
  explicit RisingWidget(engine::Node* node);

  // Returns the move, for those who wait for its end.
  engine::Tween Play(float distance, float seconds, float delay = 0) const;
  void Stop() const;

 private:
  Handle<engine::RectTransform> m_rect;
  Vec2 m_sourcePos{0};
};

}  // namespace emberwick::heroes
