// Holds a unit's attributes.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/units/attributes/attributes.h"
#include "battle/units/base/scene_object_component.h"
#include "engine/base/cast.h"

namespace emberwick::battle {

// An attribute is known by its class and its property together.
class AttributeComponent final : public SceneObjectComponent {
 public:
  // Throws std::logic_error for a pair that is already registered.
  template <class T>
  T* AddAttribute(EPropertyType property) {
    if (GetAttribute<T>(property)) ThrowDuplicate(property);
    T* added = static_cast<T*>(m_attributes.emplace_back(property, std::make_unique<T>()).second.get());
    const auto slot = static_cast<size_t>(property);
    if (slot < m_firstOf.size() && !m_firstOf[slot]) m_firstOf[slot] = added;
    return added;
  }

  // Null when there is none, also when the property was registered under another class.
  template <class T>
  T* GetAttribute(EPropertyType property) const {
    // Units read their speed and the like in every frame, and nearly every property has one class only.
    const auto slot = static_cast<size_t>(property);
    if (slot < m_firstOf.size()) {
      AbilityAttribute* first = m_firstOf[slot];
      if (!first) return nullptr;
      if (auto* match = CastTo<T>(first)) return match;
    }
    for (const auto& [registered, attribute] : m_attributes) {
      if (registered != property) continue;
      if (auto* match = CastTo<T>(attribute.get())) return match;
    }
    return nullptr;
  }

 private:
  void OnDestroy() override;
  [[noreturn]] static void ThrowDuplicate(EPropertyType property);

  std::vector<std::pair<EPropertyType, std::unique_ptr<AbilityAttribute>>> m_attributes;
  // The first attribute of each property that the game names; the rest are searched for.
  std::array<AbilityAttribute*, static_cast<size_t>(EPropertyType::DirectDamage) + 1> m_firstOf{};
};

}  // namespace emberwick::battle
