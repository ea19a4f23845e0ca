// The ways in which a team's members stand around it. Slots are local to the team, so they turn and scale with it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "battle/units/formations/formation_info.h"
#include "engine/scene/node.h"

namespace emberwick::battle {

enum class EFormationType : int32_t { Circle, CircleCenter, DiamondFormation, ConfigFormation, Custom };

enum class EFormationColumType : int32_t { Center, Front1, Behind1, Count };

// The places of a team's heroes, in the order of joining.
using FormationMembers = std::span<FormationInfo>;

class FormationBase {
 public:
  explicit FormationBase(const engine::Node& ownerTransform) : m_ownerTransform(ownerTransform) {}
  virtual ~FormationBase() = default;

  // Lays out the slots for these members.
  virtual void UpdateFormation(FormationMembers units) = 0;
  // The world position of slot `index`; the team's own for an index without a slot.
  virtual Vec3 GetPosition(int32_t row, int32_t colum, int32_t index) const;

 protected:
  Vec3 ToWorld(const Vec3& slot) const { return m_ownerTransform.TransformPoint(slot); }
  void SetSlots(std::vector<Vec3> slots) { m_positions = std::move(slots); }

 private:
  const engine::Node& m_ownerTransform;
  std::vector<Vec3> m_positions;
};

// The first slot lies straight ahead, and the others follow clockwise.
class CircleFormation : public FormationBase {
 public:
  CircleFormation(const engine::Node& owner, float radius) : FormationBase(owner), m_radius(radius) {}
  void UpdateFormation(FormationMembers units) override { SetSlots(Ring(units.size())); }

 protected:
  std::vector<Vec3> Ring(size_t count) const;

 private:
  float m_radius;
};

// The first member in the middle of a circle of the others.
class CircleCenterFormation final : public CircleFormation {
 public:
  using CircleFormation::CircleFormation;
  void UpdateFormation(FormationMembers units) override;
};

// A square grid in which each row is shifted sideways by half a spacing.
class DiamondFormation final : public FormationBase {
 public:
  DiamondFormation(const engine::Node& owner, float length) : FormationBase(owner), m_length(length) {}
  void UpdateFormation(FormationMembers units) override;

 private:
  float m_length;
};

// The layout that TbHeroFormation gives for the team's size, handed out by column and then by seniority.
class ConfigFormation final : public FormationBase {
 public:
  explicit ConfigFormation(const engine::Node& owner);
  void UpdateFormation(FormationMembers units) override;

 private:
  std::map<size_t, std::vector<Vec3>> m_posDic;
};

// A line of members across the team's way for each column key.
class CustomFormation final : public FormationBase {
 public:
  using FormationBase::FormationBase;
  void UpdateFormation(FormationMembers units) override;
  // The world's origin for a row or column without a slot.
  Vec3 GetPosition(int32_t row, int32_t colum, int32_t index) const override;

 private:
  std::optional<float> ColumOffset(int32_t colum) const;

  // Members by column key.
  std::map<int32_t, int32_t> m_columCounts;
};

// One formation of each kind for a team. It must not outlive the team's node.
class FormationMgr {
 public:
  void Init(const engine::Node& owner);
  FormationBase* GetFormation(EFormationType type) const;

 private:
  std::map<EFormationType, std::unique_ptr<FormationBase>> m_formationDic;
};

}  // namespace emberwick::battle
