/*
 * Works out where each member of a team stands. UpdateFormation prepares the layout for the
 * current members and has to run again when they change; GetPosition then turns a slot into a
 * world position through the team's node, so the answers follow the team as it moves. Most layouts
 * store a list of slots, but CustomFormation stores only the head count of each column and
 * computes places on request. FormationMgr builds the layouts and hands them out by type.
 */
#include "battle/units/formations/formations.h"

#include <algorithm>

#include "config/configure_manager.h"
#include "config/generated/heroes.h"
#include "framework/core/log/klog.h"

namespace emberwick::battle {
namespace {

using framework::KLog;

// Places along a line, from its middle outwards. An odd line runs 0, +1, -1, +2...; an even one -0.5, +0.5, -1.5...
std::optional<float> PlaceInLine(int32_t key, bool isOddLine, int32_t placeCount) {
  if (key < 0 || key >= placeCount) return std::nullopt;
  // Integer division pairs the keys on both sides of the middle: key 3 lies (3 + 1) / 2 = 2 places
  // out on an odd line, and 3 / 2 + 0.5 = 1.5 on an even one.
  const float distance = isOddLine ? static_cast<float>((key + 1) / 2) : static_cast<float>(key / 2) + 0.5f;
  return key % 2 == 1 ? distance : -distance;
}

}  // namespace

Vec3 FormationBase::GetPosition(int32_t, int32_t, int32_t index) const {
  return ToWorld(index >= 0 && index < std::ssize(m_positions) ? m_positions[index] : kZero);
}

std::vector<Vec3> CircleFormation::Ring(size_t count) const {
  std::vector<Vec3> slots;
  for (size_t i = 0; i < count; ++i) {
    // Four members stand at yaws of 0, 90, 180 and 270 degrees. With a count of 0 the loop never
    // runs, so nothing is divided by zero.
    slots.push_back(FromYaw(static_cast<float>(i) * 360.f / static_cast<float>(count)) * kForward * m_radius);
  }
  return slots;
}

void CircleCenterFormation::UpdateFormation(FormationMembers units) {
  // The size is unsigned, so an empty team must not reach the subtraction, which would wrap to a
  // huge count.
  std::vector<Vec3> slots = Ring(units.empty() ? 0 : units.size() - 1);
  // The middle goes to the front of the list, so index 0 gets it and the ring starts at index 1.
  slots.insert(slots.begin(), kZero);
  SetSlots(std::move(slots));
}

void DiamondFormation::UpdateFormation(FormationMembers units) {
  // A single member has no spacing, and stands where the team does.
  if (units.size() < 2) return SetSlots({});

  // Two members already give 2 per row, so the divisor below is at least 1. Five give 3 per row
  // and, with a length of 3, a spacing of 1.5.
  const int perRow = CeilToInt(std::sqrt(static_cast<float>(units.size())));
  const float spacing = m_length / static_cast<float>(perRow - 1);
  std::vector<Vec3> slots;
  for (int i = 0; i < std::ssize(units); ++i) {
    const auto row = static_cast<float>(i / perRow);
    const auto place = static_cast<float>(i % perRow);
    // In that example index 4 is row 1, place 1: x = 1.5 - 1.5 + 0.75 = 0.75 and z = 1.5 - 1.5 =
    // 0.
    slots.emplace_back(spacing * place - m_length / 2 + spacing * row / 2, 0, spacing * row - m_length / 2);
  }
  SetSlots(std::move(slots));
}

ConfigFormation::ConfigFormation(const engine::Node& owner) : FormationBase(owner) {
  constexpr int kTeamLayout = 1;
  for (const auto& row : config::ConfigureManager::CfgTable().TbHeroFormation().DataList()) {
    if (row.Type != kTeamLayout) continue;
    std::vector<Vec3> slots;
    for (const std::vector<float>& slot : row.Value) {
      if (slot.size() < 2) {
        KLog::Error("ConfigFormation pos error {0}", row.Id);
        continue;
      }
      slots.emplace_back(slot[0], 0, slot[1]);
    }
    // The first row for a team size wins; a later one with the same HeroNum is ignored.
    m_posDic.try_emplace(row.HeroNum, std::move(slots));
  }
}

void ConfigFormation::UpdateFormation(FormationMembers units) {
  if (units.empty()) return;
  const auto layout = m_posDic.find(units.size());
  // A size without a layout keeps the slots and indices of the previous update.
  if (layout == m_posDic.end()) return KLog::Error("ConfigFormation pos error posIndex:{0}", units.size());

  std::vector<FormationInfo*> sorted;
  for (FormationInfo& unit : units) sorted.push_back(&unit);
  // Being stable, the sort keeps the joining order within a column: columns 2, 1, 2 receive the
  // indices 1, 0, 2. Sorting pointers leaves the members themselves in their order.
  std::ranges::stable_sort(sorted, {}, &FormationInfo::ColumIndex);
  for (int32_t i = 0; i < std::ssize(sorted); ++i) sorted[i]->Index = i;
  SetSlots(layout->second);
}

void CustomFormation::UpdateFormation(FormationMembers units) {
  m_columCounts.clear();
  for (const FormationInfo& unit : units) ++m_columCounts[unit.ColumIndex];
}

std::optional<float> CustomFormation::ColumOffset(int32_t colum) const {
  constexpr auto kFront = static_cast<int32_t>(EFormationColumType::Front1);
  constexpr auto kBehind = static_cast<int32_t>(EFormationColumType::Behind1);
  // Two columns are placed by hand, half a place to each side: an even line would put keys 1 and 2
  // at 0.5 and -1.5, off the middle.
  if (m_columCounts.size() == 2) {
    // Any other column takes the side that is free.
    const bool inFront = colum == kFront || (colum != kBehind && !m_columCounts.contains(kFront));
    return inFront ? 0.5f : -0.5f;
  }
  const bool isOdd = m_columCounts.size() % 2 == 1;
  const std::optional<float> offset = PlaceInLine(colum, isOdd, isOdd ? 11 : 20);
  // A lone column stands in the middle whatever its key, yet a key outside the line still has no
  // place.
  return offset && m_columCounts.size() == 1 ? 0.f : offset;
}

Vec3 CustomFormation::GetPosition(int32_t row, int32_t colum, int32_t) const {
  constexpr float kSpacing = 1.5f;
  const auto members = m_columCounts.find(colum);
  if (members == m_columCounts.end()) return kZero;

  // The column's head count picks the kind of line, so members already placed shift sideways when
  // it changes between odd and even.
  const bool isOdd = members->second % 2 == 1;
  const std::optional<float> leftwards = PlaceInLine(row, isOdd, isOdd ? 21 : 20);
  const std::optional<float> forwards = ColumOffset(colum);
  // Row 1 in a lone column of three is one place out, which gives the local slot (-1.5, 0, 0).
  return leftwards && forwards ? ToWorld(Vec3(-*leftwards, 0, *forwards) * kSpacing) : kZero;
}

// Until this has run, GetFormation returns null. Running it again replaces the formations, and
// pointers handed out earlier dangle.
void FormationMgr::Init(const engine::Node& owner) {
  constexpr float kCircleRadius = 1.5f;
  constexpr float kDiamondLength = 3.f;
  m_formationDic[EFormationType::Circle] = std::make_unique<CircleFormation>(owner, kCircleRadius);
  m_formationDic[EFormationType::CircleCenter] = std::make_unique<CircleCenterFormation>(owner, kCircleRadius);
  m_formationDic[EFormationType::Custom] = std::make_unique<CustomFormation>(owner);
  m_formationDic[EFormationType::DiamondFormation] = std::make_unique<DiamondFormation>(owner, kDiamondLength);
  // This one reads its table while it is built, so the configuration must be loaded by then.
  m_formationDic[EFormationType::ConfigFormation] = std::make_unique<ConfigFormation>(owner);
}

FormationBase* FormationMgr::GetFormation(EFormationType type) const {
  const auto found = m_formationDic.find(type);
  return found == m_formationDic.end() ? nullptr : found->second.get();
}

}  // namespace emberwick::battle
