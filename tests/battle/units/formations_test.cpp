/*
 * Checks where each kind of formation places its members, seen from the team's node. ExpectPlaces
 * turns a list of columns into members, lets the formation lay them out and then asks for each
 * place. The constructor puts in a configured layout for three heroes, with slots at x 1, 2 and 3.
 */
#include "battle/units/formations/formations.h"

#include "config/configure_manager.h"
#include "config/generated/heroes.h"
#include "support/framework_test.h"

namespace emberwick::battle {
namespace {

using testing::ElementsAre;

class FormationsTest : public FrameworkTest {
 protected:
  FormationsTest() {
    config::CfgHeroFormation three;
    three.Id = 7;
    three.Type = 1;
    three.HeroNum = 3;
    three.Value = {{1, 0}, {2, 0}, {3, 0}};
    config::ConfigureManager::CfgTable().Set(config::TbHeroFormation({three}));
    formations.Init(team);
  }

  // Lays out members who joined in this order, each in the given column, and checks where they stand as x, z.
  void ExpectPlaces(EFormationType type, const std::vector<int32_t>& columns, const std::vector<Vec2>& expected) {
    std::vector<FormationInfo> members;
    for (const int32_t column : columns) {
      // A member's row is the number of those who joined the same column before: columns 2, 1, 1
      // give rows 0, 0, 1.
      const auto row = static_cast<int32_t>(std::ranges::count(members, column, &FormationInfo::ColumIndex));
      members.push_back({.ColumIndex = column, .RowIndex = row, .Index = static_cast<int32_t>(members.size())});
    }
    FormationBase& formation = *formations.GetFormation(type);
    formation.UpdateFormation(members);
    for (size_t i = 0; i < members.size(); ++i) {
      const Vec3 place = formation.GetPosition(members[i].RowIndex, members[i].ColumIndex, members[i].Index);
      EXPECT_NEAR(place.x, expected.at(i).x, 1e-4) << "kind " << static_cast<int>(type) << ", member " << i;
      EXPECT_NEAR(place.z, expected.at(i).y, 1e-4) << "kind " << static_cast<int>(type) << ", member " << i;
    }
  }

  engine::Node& team = *engine::Node::Create();
  FormationMgr formations;
};

TEST_F(FormationsTest, EachKindPlacesItsMembers) {
  using enum EFormationType;
  ExpectPlaces(Circle, {0, 0, 0, 0}, {{0, 1.5}, {1.5, 0}, {0, -1.5}, {-1.5, 0}});
  ExpectPlaces(CircleCenter, {0, 0, 0}, {{0, 0}, {0, 1.5}, {0, -1.5}});
  ExpectPlaces(DiamondFormation, {0, 0, 0, 0}, {{-1.5, -1.5}, {1.5, -1.5}, {0, 1.5}, {3, 1.5}});
  // Slots go by column and then by row, not by the order of joining: the first to join stands in
  // column 2 and gets the third slot.
  ExpectPlaces(ConfigFormation, {2, 1, 1}, {{3, 0}, {1, 0}, {2, 0}});
  ExpectPlaces(Custom, {2, 2, 2}, {{0, 0}, {-1.5, 0}, {1.5, 0}});
  ExpectPlaces(Custom, {1, 1, 2}, {{0.75, 0.75}, {-0.75, 0.75}, {0, -0.75}});
  // An empty column takes up no room, so columns 0 and 2 stand 1.5 apart, centred on the team.
  // With all three in use column 0 is in the middle and column 1 in front.
  ExpectPlaces(Custom, {0, 2}, {{0, 0.75}, {0, -0.75}});
  ExpectPlaces(Custom, {0, 1, 2}, {{0, 0}, {0, 1.5}, {0, -1.5}});
}

TEST_F(FormationsTest, SlotsMoveTurnAndScaleWithTheTeam) {
  team.SetPosition({10, 0, 20});
  team.SetRotation(FromYaw(90));
  team.SetLocalScale(Vec3(2));
  // Two on a circle stand at 1.5 and -1.5 on z. The scale makes that 3, the quarter turn lays it
  // along x, and the team's x of 10 gives 13 and 7.
  ExpectPlaces(EFormationType::Circle, {0, 0}, {{13, 20}, {7, 20}});
}

TEST_F(FormationsTest, AMemberWithoutASlotStandsWithTheTeam) {
  team.SetPosition({10, 0, 20});
  ExpectPlaces(EFormationType::DiamondFormation, {0}, {{10, 20}});

  ExpectPlaces(EFormationType::ConfigFormation, {0, 0, 0}, {{11, 20}, {12, 20}, {13, 20}});
  // The layout has three slots, so the fourth member stands on the team itself and its missing
  // slot is logged once.
  ExpectPlaces(EFormationType::ConfigFormation, {0, 0, 0, 0}, {{11, 20}, {12, 20}, {13, 20}, {10, 20}});
  EXPECT_THAT(TakeErrors(), ElementsAre("ConfigFormation pos error posIndex:4"));
}

}  // namespace
}  // namespace emberwick::battle
