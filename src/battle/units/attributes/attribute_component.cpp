#include "battle/units/attributes/attribute_component.h"

#include <stdexcept>
#include <string>

namespace emberwick::battle {

void AttributeComponent::OnDestroy() {
  for (const auto& [property, attribute] : m_attributes) attribute->Dispose();
}

void AttributeComponent::ThrowDuplicate(EPropertyType property) {
  throw std::logic_error("the unit already has attribute " + std::to_string(static_cast<int>(property)));
}

}  // namespace emberwick::battle
