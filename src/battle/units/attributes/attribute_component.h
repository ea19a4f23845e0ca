// Holds a unit's attributes.
#pragma once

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
    return static_cast<T*>(m_attributes.emplace_back(property, std::make_unique<T>()).second.get());
  }

  // Null when there is none, also when the property was registered under another class.
  template <class T>
  T* GetAttribute(EPropertyType property) const {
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
};

}  // namespace emberwick::battle
