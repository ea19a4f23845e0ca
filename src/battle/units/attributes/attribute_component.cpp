#include "battle/units/attributes/attribute_component.h"

#include <stdexcept>
#include <string>

#include "engine/base/prefetch.h"

namespace emberwick::battle {
namespace {

// What a numeric attribute's disposal reads of it, the largest kind's.
constexpr size_t kAttributeBytes = sizeof(NumericAttribute<int64_t>);

}  // namespace

void AttributeComponent::OnDestroy() {
  for (const auto& [property, attribute] : m_attributes) attribute->Dispose();
}

// The list lies past the tables, beyond the lines that the unit asks for of every component.
void AttributeComponent::AskAheadOfDestroy(int level) const {
  if (level == 0) return __builtin_prefetch(&m_attributes);
  // A unit's attributes fill several lines of the list.
  if (level == 1) return PrefetchBytes(m_attributes.data(), m_attributes.size() * sizeof(m_attributes[0]));
  if (level == 2) {
    for (const auto& [property, attribute] : m_attributes) PrefetchBytes(attribute.get(), kAttributeBytes);
  }
}

void AttributeComponent::ThrowDuplicate(EPropertyType property) {
  throw std::logic_error("the unit already has attribute " + std::to_string(static_cast<int>(property)));
}

}  // namespace emberwick::battle
