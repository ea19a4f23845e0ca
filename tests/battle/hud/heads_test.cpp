#include <map>

#include "battle/hud/heads/head_parts.h"
#include "battle/hud/heads/hero_heads.h"
#include "battle/hud/heads/monster_head.h"
#include "battle/hud/heads/team_unit_head.h"
#include "battle/level/battle_panels.h"
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/npcs/scene_npc_manager.h"
#include "battle/level/obstacles/scene_obstacle_manager.h"
#include "battle/level/out_of_sight.h"
#include "battle/support/battle_test.h"
#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "drive/widgets.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/batch2d.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_element.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::battle {
namespace {

constexpr int32_t kBoulder = 3, kTree = 11, kGoldChest = 101;

TEST(TrailingBarTest, EachLowerBoundBelongsToTheBetterColour) {
  const std::pair<float, uint32_t> cases[] = {{0.75f, 0x00D8FF}, {0.74f, 0xFFEB04}, {0.5f, 0xFFEB04},
                                              {0.25f, 0xFF7300}, {0.24f, 0xFF0000}, {0.f, 0xFF0000}};
  for (const auto& [fraction, rgb] : cases) EXPECT_EQ(TrailingBar::FriendColor(fraction), Color::Rgb(rgb)) << fraction;
}

class HeadsTest : public BattleTest {
 protected:
  template <class T>
  static T& TheHead() {
    return *engine::World::Current().FindAll<T>(true).at(0);
  }
  static float Fill(const Head& head, std::string_view name) {
    return FindWidget<engine::Image>(*head.GetNode(), name)->FillAmount();
  }
  // The team's label on the screen, and where a point of the world shows.
  static Rect TeamLabel() {
    return FindWidget<engine::RectTransform>(*TheHead<TeamUnitHead>().GetNode(), "BgBorder")->ScreenRect();
  }
  static Vec2 Shown(Vec3 point) { return engine::Camera::Main()->WorldToScreenPoint(point); }
  // The nodes that numbers are drawn with: one for each kind and text that they show, however many show it.
  static size_t NumberCount() {
    const auto nodes = engine::World::Current().FindAll<engine::RectTransform>(true);
    return std::ranges::count(nodes, "DamageHp", [](const auto* rect) { return rect->GetNode()->Name(); });
  }
  static MonsterHead& HeadOf(const SceneMonster& monster) {
    const auto heads = engine::World::Current().FindAll<MonsterHead>(true);
    return **std::ranges::find(heads, &monster, [](const MonsterHead* head) { return head->Owner(); });
  }
  // A crowd of `size` on the screen, and `also` second among them, with their bars up and all but the first felled:
  // they leave in one go, the last first, as a horde's bodies do, just after `beforeLeaving`. Gives their heads in the
  // order they went.
  std::vector<Handle<engine::Node>> LeaveTogether(size_t size, SceneMonster* also = nullptr,
                                                  const std::function<void()>& beforeLeaving = {}) {
    std::vector<SceneMonster*> crowd;
    for (size_t i = 0; i < size; ++i) {
      crowd.push_back(&Spawn(2001, {static_cast<float>(i % 8) - 3.5f, 0, 13 + static_cast<float>(i / 8) * 1.5f}));
    }
    if (also) crowd.insert(crowd.begin() + 1, also);
    run.Step(5);
    for (SceneMonster* monster : crowd) monster->SetHp(monster->GetHp() / 2);
    run.Step(2);
    for (size_t i = 1; i < crowd.size(); ++i) crowd[i]->SetHp(0);
    run.Step(2);
    std::vector<Handle<engine::Node>> heads;
    for (auto monster = crowd.rbegin(); monster != crowd.rend(); ++monster)
      heads.push_back(HeadOf(**monster).GetNode());
    if (beforeLeaving) beforeLeaving();
    for (auto monster = crowd.rbegin(); monster != crowd.rend(); ++monster)
      Monsters().Del((*monster)->Info()->UniqueId);
    return heads;
  }
  // Which of the heads have not been destroyed yet.
  static std::vector<size_t> Living(const std::vector<Handle<engine::Node>>& heads) {
    std::vector<size_t> living;
    for (size_t i = 0; i < heads.size(); ++i) {
      if (heads[i]) living.push_back(i);
    }
    return living;
  }
  static std::vector<size_t> Span(size_t from, size_t to) {
    std::vector<size_t> span;
    for (size_t i = from; i < to; ++i) span.push_back(i);
    return span;
  }

  // The head of the one monster of a fight that has just begun.
  MonsterHead& FightOneMonster() {
    StartFight();
    Spawn(2001, {0, 0, 15});
    run.Step(5);
    return TheHead<MonsterHead>();
  }
  // Where the head of the hero shows once the hero has stood at the spot for a while; nothing without a head.
  Rect HeldAt(SceneFighterHeroUnit& hero, Vec3 spot) {
    for (int frame = 0; frame < 40; ++frame) {
      hero.SetPositionTick(spot);
      run.Step(1);
    }
    const auto heads = engine::World::Current().FindAll<HeroHead>();
    const auto head = std::ranges::find(heads, &hero, [](const HeroHead* each) { return each->Owner(); });
    if (head == heads.end()) return {};
    return FindWidget<engine::RectTransform>(*(*head)->GetNode(), "InfoRoot")->ScreenRect();
  }
};

TEST_F(HeadsTest, TheTrailingBarWaitsAfterEachLossAndJumpsOnHealing) {
  StartFight();
  const HeroHead& head = TheHead<HeroHead>();
  const int64_t full = Leader().GetHp();
  for (const int64_t hp : {full / 2, full / 4}) {
    Leader().SetHp(hp);
    run.StepSeconds(0.4);
    EXPECT_EQ(Fill(head, "HpLerp"), 1);
  }
  EXPECT_NEAR(Fill(head, "Hp"), 0.25, 0.01);
  run.StepSeconds(1.2);
  EXPECT_EQ(Fill(head, "HpLerp"), Fill(head, "Hp"));

  Leader().SetHp(full);
  EXPECT_EQ(Fill(head, "HpLerp"), 1);

  Leader().GetAttribute<LongAttribute>(EPropertyType::HpMax)->SetBase(0);
  TheHead<HeroHead>().SetHp();
  EXPECT_EQ(Fill(head, "Hp"), 0);
}

// A monster's bar stays on its unit and is updated apart from the heads that make room in a crowd: it trails all the
// same, for a shorter while, and catches up.
TEST_F(HeadsTest, AMonstersBarTrailsAfterALossAndCatchesUp) {
  StartFight();
  SceneMonster& monster = Spawn(2001, Leader().GetPos() + Vec3(0, 0, 14));
  run.Step(5);
  monster.SetHp(monster.GetHp() / 2);
  run.Step(2);
  const MonsterHead& head = TheHead<MonsterHead>();
  EXPECT_NEAR(Fill(head, "Hp"), 0.5, 0.01);
  EXPECT_EQ(Fill(head, "HpLerp"), 1);
  run.StepSeconds(1.5);
  EXPECT_EQ(Fill(head, "HpLerp"), Fill(head, "Hp"));
}

TEST_F(HeadsTest, AHeadStandsOverItsUnitOnEveryShapeOfScreen) {
  StartFight();
  SceneMonster& monster = Spawn(2001, {3, 0, 12});
  run.Step(5);
  const MonsterHead& head = TheHead<MonsterHead>();
  EXPECT_FALSE(head.IsActiveAndEnabled());
  monster.SetHp(10);
  for (const auto& [width, height] : {std::pair{540, 960}, {540, 1200}, {768, 1024}}) {
    run.SetScreenSize(width, height);
    run.Step(2);
    const Vec2 expected = engine::Camera::Main()->WorldToScreenPoint(monster.GetPos() + Vec3(0, 1.7f, 0));
    EXPECT_LT(glm::length(head.GetNode()->GetComponent<engine::RectTransform>()->ScreenCenter() - expected), 0.5f);
  }
}

TEST_F(HeadsTest, HeadsInACrowdClimbApartWhileTheBarsOfMonstersStayOnTheirUnits) {
  StartFight();
  drive::AddHero(1002);
  drive::AddHero(1003);
  const Vec3 spot = Leader().GetPos() + Vec3(0, 0, 6);
  const Vec3 lair = spot + Vec3(0, 0, 14);
  for (SceneMonster* monster : {&Spawn(2001, lair), &Spawn(2001, lair)}) monster->SetHp(monster->GetHp() - 1);
  run.Step(2);
  // Held on one spot, as in a scrum.
  for (int frame = 0; frame < 40; ++frame) {
    for (const auto& hero : Team().HeroList()) hero->SetPositionTick(spot);
    run.Step(1);
  }

  const auto screenRect = [](const Head& head, std::string_view name) {
    return FindWidget<engine::RectTransform>(*head.GetNode(), name)->ScreenRect();
  };
  const auto heroHeads = engine::World::Current().FindAll<HeroHead>();
  ASSERT_EQ(heroHeads.size(), 3u);
  for (size_t i = 0; i < heroHeads.size(); ++i) {
    for (size_t j = i + 1; j < heroHeads.size(); ++j) {
      EXPECT_TRUE(screenRect(*heroHeads[i], "InfoRoot").Intersection(screenRect(*heroHeads[j], "InfoRoot")).IsEmpty());
    }
  }
  const auto monsterHeads = engine::World::Current().FindAll<MonsterHead>(true);
  ASSERT_EQ(monsterHeads.size(), 2u);
  EXPECT_EQ(screenRect(*monsterHeads[0], "InfoRoot"), screenRect(*monsterHeads[1], "InfoRoot"));
}

TEST_F(HeadsTest, AMonsterFirstHitByAKillingBlowKeepsItsBarHidden) {
  StartFight();
  const Vec3 lair = Leader().GetPos() + Vec3(0, 0, 8);
  SceneMonster& hurt = Spawn(2001, lair);
  SceneMonster& killed = Spawn(2001, lair + Vec3(2, 0, 0));
  run.Step(2);
  hurt.SetHp(hurt.GetHp() / 2);
  killed.SetHp(0);
  run.Step(2);
  const auto headOf = [](const SceneMonster& monster) -> const MonsterHead& {
    const auto heads = engine::World::Current().FindAll<MonsterHead>(true);
    return **std::ranges::find(heads, &monster, [](const MonsterHead* head) { return head->Owner(); });
  };
  EXPECT_TRUE(headOf(hurt).GetNode()->FindByName("InfoRoot")->IsActiveSelf());
  EXPECT_NEAR(Fill(headOf(hurt), "Hp"), 0.5, 0.01);
  EXPECT_FALSE(headOf(killed).GetNode()->FindByName("InfoRoot")->IsActiveSelf());
}

TEST_F(HeadsTest, AMonsterThatFallsWithItsBarUpLeavesNoBarDrawn) {
  StartFight();
  SceneMonster& monster = Spawn(2001, Leader().GetPos() + Vec3(0, 0, 8));
  run.Step(2);
  monster.SetHp(monster.GetHp() / 2);
  run.Step(2);
  const MonsterHead& head = TheHead<MonsterHead>();
  // Whether the canvas would draw the bar as far as the head decides: it skips a branch that is switched off, or faded
  // out by a group on the way up to the head.
  const auto barDrawn = [&head] {
    const engine::Node& bar = *head.GetNode()->FindByName("InfoRoot");
    for (const engine::Node* node = &bar; node != head.GetNode()->Parent(); node = node->Parent()) {
      const auto* group = node->GetComponent<engine::CanvasGroup>();
      if (group && group->IsEnabled() && group->Alpha() <= 0) return false;
    }
    return bar.IsActiveInHierarchy();
  };
  ASSERT_TRUE(barDrawn());

  monster.SetHp(0);
  run.Step(2);
  EXPECT_TRUE(head.GetNode()->IsActiveInHierarchy());
  EXPECT_FALSE(barDrawn());
}

TEST_F(HeadsTest, AHeadWhoseUnitStandsAtTheEdgeOfTheScreenStaysWholeOnItOrWhollyOff) {
  StartFight();
  drive::AddHero(1002);
  run.Step(2);
  const auto& hero = Team().HeroList().back();
  const engine::Camera& camera = *engine::Camera::Main();
  const float width = camera.PixelSize().x;
  for (const float side : {1.f, -1.f}) {
    Vec3 spot = hero->GetPos();
    // Just inside the edge, where half of a head would stand beyond it.
    const float edge = side > 0 ? width - 4 : 4;
    for (int tries = 0; tries < 400 && side * (camera.WorldToScreenPoint(spot).x - edge) < 0; ++tries) {
      spot.x += side * 0.05f;
    }
    const Rect shown = HeldAt(*hero, spot);
    ASSERT_FALSE(shown.IsEmpty()) << side;
    // Nor does it touch the edge: it keeps 24 units of a canvas 1080 wide from it.
    const float margin = 24 * width / 1080 - 0.5f;
    EXPECT_GE(shown.min.x, margin) << side;
    EXPECT_LE(shown.max.x, width - margin) << side;

    // Just beyond it, no piece of the head is left on the screen.
    while (side * (camera.WorldToScreenPoint(spot).x - edge) < 12) spot.x += side * 0.05f;
    const Rect beyond = HeldAt(*hero, spot);
    EXPECT_TRUE(side > 0 ? beyond.min.x >= width : beyond.max.x <= 0)
        << side << ": " << beyond.min.x << "," << beyond.max.x;
  }
}

TEST_F(HeadsTest, AHeadWhoseUnitStandsAtTheBottomOfTheScreenClimbsOverTheButtons) {
  StartFight();
  framework::UIMgr::Instance().ShowPanel(panel::kFightMain);
  drive::AddHero(1002);
  run.Step(2);
  const auto& hero = Team().HeroList().back();
  const engine::Camera& camera = *engine::Camera::Main();
  // Under the middle of the row of buttons, just inside the bottom of the screen.
  Vec3 spot = Leader().GetPos();
  for (int tries = 0; tries < 400 && camera.WorldToScreenPoint(spot).y > 4; ++tries) spot.z -= 0.05f;
  const Rect shown = HeldAt(*hero, spot);
  const Rect buttons =
      drive::FindWidget("UIFightMainPanel/BuffPackageRoot")->GetComponent<engine::RectTransform>()->ScreenRect();
  ASSERT_FALSE(shown.IsEmpty());
  EXPECT_LT(buttons.min.x, shown.min.x);
  EXPECT_GT(shown.min.y, buttons.max.y);
  EXPECT_LT(shown.max.y, camera.PixelSize().y / 2);
}

TEST_F(HeadsTest, AHeadWhoseUnitStandsUnderTheTopRowStaysBeneathIt) {
  StartFight();
  framework::UIMgr::Instance().ShowPanel(panel::kFightMain);
  engine::Node& panel = *drive::FindWidget("UIFightMainPanel/TopShade")->Parent();
  const auto& roof = *engine::Template::FromText("Roof top=0 height=360 +KeepsHeadsOff")
                          ->Instantiate(&panel)
                          ->GetComponent<engine::RectTransform>();
  drive::AddHero(1002);
  run.Step(2);
  const auto& hero = Team().HeroList().back();
  const engine::Camera& camera = *engine::Camera::Main();
  // Just below the row, where the head would stand beneath it.
  Vec3 spot = Leader().GetPos();
  const float under = roof.ScreenRect().min.y - 12;
  for (int tries = 0; tries < 400 && camera.WorldToScreenPoint(spot).y < under; ++tries) spot.z += 0.05f;
  const Rect shown = HeldAt(*hero, spot);
  ASSERT_FALSE(shown.IsEmpty());
  // And hugs it, close to its unit.
  EXPECT_LE(shown.max.y, roof.ScreenRect().min.y);
  EXPECT_GT(shown.max.y, roof.ScreenRect().min.y - 24);
}

// What a floating number shows: its words, at the scale at which they are drawn.
Rect ShownNumber(const FloatingNumbers& numbers, const FloatingNumber& number) {
  const engine::Text& text = *number.stamp->text;
  const Rect local = text.GetRect().LocalRect();
  const Mat4 toWorld = numbers.LocalToWorldOf(number);
  const engine::Camera& camera = *engine::Canvas::RootOf(*numbers.GetNode())->UICamera();
  Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 shown = camera.WorldToScreenPoint(Vec3(toWorld * Vec4(corner, 0, 1)));
    box = {glm::min(box.min, shown), glm::max(box.max, shown)};
  }
  const Vec2 half = Vec2(text.PreferredWidth(), text.PreferredHeight()) * box.Size() / local.Size() / 2.f;
  return {box.Center() - half, box.Center() + half};
}

// What the numbers of the kinds over every head show, while they can be seen.
std::vector<Rect> ShownNumbers(std::initializer_list<NumberKind> kinds) {
  std::vector<Rect> shown;
  for (const MonsterHead* head : engine::World::Current().FindAll<MonsterHead>()) {
    if (!head->Numbers()) continue;
    for (const FloatingNumber& number : head->Numbers()->InFlight()) {
      if (std::ranges::find(kinds, number.Kind()) != kinds.end() && number.alpha > 0) {
        shown.push_back(ShownNumber(*head->Numbers(), number));
      }
    }
  }
  return shown;
}

TEST_F(HeadsTest, NumbersInTheAirTogetherNeverTouch) {
  StartFight();
  SceneMonster& monster = Spawn(2001, {0, 0, 15});
  run.Step(5);
  monster.SetHp(monster.GetHp() - 1);
  MonsterHead& head = TheHead<MonsterHead>();
  const std::pair<bool, const char*> hits[] = {{false, "7"},    {false, "1234"}, {true, "88888"}, {false, "305"},
                                               {false, "1234"}, {true, "42"},    {false, "9"},    {false, "67890"}};
  size_t mostShown = 0;
  for (int frame = 0, next = 0; frame < 160; ++frame) {
    // Six hits a second, as from a team that strikes at once with skills that hit many times.
    if (frame % 10 == 0 && next < static_cast<int>(std::size(hits))) {
      const auto& [isCrit, text] = hits[next++];
      isCrit ? head.Crit(text) : head.NormalDamage(text);
    }
    run.Step(1);
    const std::vector<Rect> shown = ShownNumbers({NumberKind::NormalDamage, NumberKind::Crit});
    mostShown = std::max(mostShown, shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) {
        EXPECT_TRUE(shown[i].Intersection(shown[j]).IsEmpty()) << "frame " << frame;
      }
    }
  }
  EXPECT_GE(mostShown, 4u);
}

// A number punches for 0.8 s, waits 0.7 s and then fades for 0.3 s, while it rises for 1.3 s.
TEST_F(HeadsTest, ANumberPunchesFadesAndRisesEachOnItsOwnClock) {
  StartFight();
  SceneMonster& monster = Spawn(2001, {0, 0, 15});
  run.Step(5);
  monster.SetHp(monster.GetHp() - 1);
  TheHead<MonsterHead>().NormalDamage("57");
  struct Sample {
    double seconds;
    Vec3 scale;
    float alpha, height;
    bool shown;
  };
  std::vector<Sample> samples;
  const FloatingNumbers& numbers = *TheHead<MonsterHead>().Numbers();
  ASSERT_EQ(numbers.InFlight().size(), 1u);
  ASSERT_EQ(numbers.InFlight()[0].Text(), "57");
  // Once it has landed it is gone, and what it showed last stays as it was.
  FloatingNumber last = numbers.InFlight()[0];
  for (int frame = 1; frame <= 90; ++frame) {
    run.Step(1);
    const bool shown = !numbers.InFlight().empty();
    if (shown) last = numbers.InFlight()[0];
    samples.push_back({frame * drive::GameRun::kFrameSeconds, last.scale, last.alpha, last.risen.y, shown});
  }
  const Vec3 rest = samples.back().scale;
  float highest = 0;
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.seconds);
    const double frame = drive::GameRun::kFrameSeconds;
    if (sample.seconds < 0.1) EXPECT_GT(sample.scale.x, rest.x);
    if (sample.seconds > 0.8 + frame) EXPECT_EQ(sample.scale, rest);
    if (sample.seconds < 0.7) EXPECT_EQ(sample.alpha, 1.f);
    if (sample.seconds > 0.75 && sample.seconds < 0.95) {
      EXPECT_GT(sample.alpha, 0.f);
      EXPECT_LT(sample.alpha, 1.f);
    }
    if (sample.seconds > 1.0 + frame) EXPECT_EQ(sample.alpha, 0.f);
    if (sample.seconds < 1.3 - frame) {
      EXPECT_TRUE(sample.shown);
      highest = std::max(highest, sample.height);
    }
    if (sample.seconds > 1.3 + frame) EXPECT_FALSE(sample.shown);
  }
  // It overshoots its rise of 60 on the way up, and settles there.
  EXPECT_GT(highest, 60.f);
}

TEST_F(HeadsTest, NumbersFromAMonsterAmongTheTeamFloatClearOfTheTeamsMarks) {
  StartFight();
  drive::AddHero(1002);
  run.Step(2);
  // Just below the leader on the screen, so that its numbers rise straight into the team's bars and name.
  SceneMonster& monster = Spawn(2001, Leader().GetPos() + Vec3(0, 0, -1));
  monster.SetHp(monster.GetHp() - 1);
  run.Step(5);
  MonsterHead& head = TheHead<MonsterHead>();
  std::vector<const engine::RectTransform*> marks;
  for (const HeroHead* hero : engine::World::Current().FindAll<HeroHead>()) {
    marks.push_back(FindWidget<engine::RectTransform>(*hero->GetNode(), "InfoRoot"));
  }
  marks.push_back(FindWidget<engine::RectTransform>(*TheHead<TeamUnitHead>().GetNode(), "BgBorder"));
  ASSERT_EQ(marks.size(), 3u);

  size_t mostShown = 0;
  for (int frame = 0; frame < 90; ++frame) {
    if (frame % 10 == 0 && frame < 50) head.NormalDamage("1234");
    run.Step(1);
    const std::vector<Rect> shown = ShownNumbers({NumberKind::NormalDamage});
    mostShown = std::max(mostShown, shown.size());
    for (const Rect& number : shown) {
      for (const auto* mark : marks)
        EXPECT_TRUE(number.Intersection(mark->ScreenRect()).IsEmpty()) << "frame " << frame;
    }
  }
  EXPECT_GE(mostShown, 3u);
}

// The label's place is its template's offset from the team, which no code changes: just above the heroes' bars, and
// there it stays with a rock ahead of the team and a chest behind it.
TEST_F(HeadsTest, TheTeamsLabelStandsJustAboveTheHeroesWhateverTheTeamStandsAt) {
  // Nobody fells anything meanwhile.
  for (const int32_t hero : {1001, 1002, 1003}) {
    EditRow<config::TbHeroBase>(hero, [](config::CfgHeroBase& row) { row.IsGather = false; });
  }
  StartFight();
  run.Step(5);
  const Rect resting = TeamLabel();
  const Rect bar = FindWidget<engine::RectTransform>(*TheHead<HeroHead>().GetNode(), "InfoRoot")->ScreenRect();
  // Within two steps of the spacing, 24 units of a canvas 1080 wide.
  const float step = 24 * engine::Camera::Main()->PixelSize().x / 1080;
  EXPECT_GE(resting.min.y, bar.max.y - 0.5f);
  EXPECT_LT(resting.min.y, bar.max.y + 2 * step);
  EXPECT_LT(std::abs(resting.Center().x - Shown(Team().GetPos()).x), 1);

  SceneObstacleManager::Instance().Add(kBoulder, Team().GetPos() + Vec3(0, 0, 2.5f), kZero);
  SceneNpcManager::Instance().Create(kTree, Team().GetPos() + Vec3(2.6f, 0, 0), kZero);
  SceneChestManager::Instance().CreateChestBox(config::ConfigureManager::CfgTable().TbChest().Get(kGoldChest),
                                               Team().GetPos() + Vec3(0, 0, -2.6f), 1);
  run.Step(10);
  EXPECT_LT(glm::length(TeamLabel().Center() - resting.Center()), 1);
}

// A number is a few values over its head: a blow on a crowd makes no node for each number, only one for each text.
TEST_F(HeadsTest, ABlowOnACrowdMakesNoNodeForEachNumber) {
  StartFight();
  std::vector<SceneMonster*> crowd;
  for (int i = 0; i < 5; ++i) crowd.push_back(&Spawn(2001, {static_cast<float>(i), 0, 15}));
  run.Step(5);
  EXPECT_EQ(NumberCount(), 0u);
  for (MonsterHead* head : engine::World::Current().FindAll<MonsterHead>(true)) head->NormalDamage("7");
  run.Step(1);
  EXPECT_EQ(NumberCount(), 1u);
  for (MonsterHead* head : engine::World::Current().FindAll<MonsterHead>(true)) {
    EXPECT_EQ(head->Numbers()->InFlight().size(), 1u);
  }

  // One goes and another comes, and the next blow on all of them shows the same text.
  run.StepSeconds(1.4);
  Monsters().Del(crowd[0]->Info()->UniqueId);
  Spawn(2001, {0, 0, 15});
  run.Step(5);
  for (MonsterHead* head : engine::World::Current().FindAll<MonsterHead>(true)) head->NormalDamage("7");
  run.Step(1);
  EXPECT_EQ(NumberCount(), 1u);
}

// A landed number is gone from its head, and the next rises over the numbers still in the air, as the last drawn.
TEST_F(HeadsTest, ALandedNumberGoesAndTheNextRisesOverTheNumbersStillInTheAir) {
  StartFight();
  Spawn(2001, {0, 0, 15});
  run.Step(5);
  MonsterHead& head = TheHead<MonsterHead>();
  // The numbers over the head in the order they are drawn, each with what it shows.
  const auto numbers = [&head] {
    std::vector<std::string> found;
    for (const FloatingNumber& number : head.Numbers()->InFlight()) found.push_back(number.Text());
    return found;
  };
  head.NormalDamage("1");
  run.StepSeconds(1.4);
  EXPECT_TRUE(numbers().empty());

  head.NormalDamage("2");
  run.StepSeconds(0.5);
  head.NormalDamage("3");
  run.StepSeconds(1);
  // "2" has landed, and "3" is still in the air.
  EXPECT_EQ(numbers(), std::vector<std::string>{"3"});
  head.NormalDamage("4");
  run.Step(1);
  EXPECT_EQ(numbers(), (std::vector<std::string>{"3", "4"}));
}

// What the numbers under a head show, in the order they are drawn: which kind, its text, where it starts and where its
// text has risen to, and how it fades.
struct ShownUnder {
  std::string kind, text;
  Vec3 start, risen;
  bool shown;
  float alpha;
  bool operator==(const ShownUnder&) const = default;
};

std::vector<ShownUnder> NumbersUnder(const MonsterHead& head) {
  static const std::map<NumberKind, std::string> kNames = {
      {NumberKind::Crit, "CritShow"}, {NumberKind::NormalDamage, "DamageHp"}, {NumberKind::Miss, "MissShow"}};
  std::vector<ShownUnder> found;
  if (!head.Numbers()) return found;
  for (const FloatingNumber& number : head.Numbers()->InFlight()) {
    found.push_back({kNames.at(number.Kind()), number.Text(), Vec3(number.place, 0), number.risen, true, number.alpha});
  }
  return found;
}

// Numbers that the blows of the fixed steps ask for rise later in the frame, and show just what they would have shown
// had they risen at once: from the same draws, in the same order, keeping clear of the same numbers, though the blow
// brings the head up or another hides it meanwhile.
TEST_F(HeadsTest, NumbersAskedForInTheFixedStepsRiseInTheFrameAsTheyWouldHaveAtOnce) {
  StartFight();
  Spawn(2001, {0, 0, 15});
  Spawn(2001, {0, 0, 15});
  run.Step(5);
  const auto heads = engine::World::Current().FindAll<MonsterHead>(true);
  ASSERT_EQ(heads.size(), 2u);
  MonsterHead& atOnce = *heads[0];
  MonsterHead& waited = *heads[1];
  const auto blows = [](MonsterHead& head, bool inSteps, bool shownAfter) {
    Random::Main().Seed(7);
    Clock::Main().SetInFixedStep(inSteps);
    head.NormalDamage("305");
    head.Crit("88888");
    head.NormalDamage("7");
    head.SetActive(shownAfter);
    Clock::Main().SetInFixedStep(false);
    return Random::Main().Value();
  };
  // The first numbers are in the air; then blows on a hidden head that they bring up, and blows on a head that shows
  // until another hides it.
  for (const auto& [shownBefore, shownAfter] : {std::pair{true, true}, {false, true}, {true, false}}) {
    SCOPED_TRACE(testing::Message() << shownBefore << shownAfter);
    atOnce.SetActive(shownBefore);
    waited.SetActive(shownBefore);
    const size_t before = NumbersUnder(waited).size();
    EXPECT_EQ(blows(atOnce, false, shownAfter), blows(waited, true, shownAfter));
    EXPECT_EQ(NumbersUnder(waited).size(), before) << "the numbers wait for the steps to end";
    run.Step(1);
    EXPECT_EQ(NumbersUnder(atOnce), NumbersUnder(waited));
    run.Step(20);
    EXPECT_EQ(NumbersUnder(atOnce), NumbersUnder(waited));
  }
}

// A head let go before its numbers rise hands them back to the pool with the parts it had; one destroyed takes them
// with it. Either way no number hangs under a head that is gone, and none outlasts the battle.
TEST_F(HeadsTest, AHeadThatGoesBeforeItsNumbersRiseLeavesNoneBehind) {
  for (const bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed);
    StartFight();
    Spawn(2001, {0, 0, 15});
    run.Step(5);
    MonsterHead& head = TheHead<MonsterHead>();
    const Handle<engine::Node> node = head.GetNode();
    Clock::Main().SetInFixedStep(true);
    head.NormalDamage("1");
    head.NormalDamage("2");
    destroyed ? node->Destroy() : head.Release();
    Clock::Main().SetInFixedStep(false);
    run.Step(2);
    if (!destroyed) EXPECT_TRUE(NumbersUnder(head).empty());
    EXPECT_EQ(static_cast<bool>(node), !destroyed);
    run.StepSeconds(1.4);
    drive::LeaveLevel(run);
    EXPECT_EQ(NumberCount(), 0u);
  }
}

// A number in the air is seen no more once its head is let go, and one whose head is destroyed goes with it; its
// flight ends without a word.
TEST_F(HeadsTest, ANumberInTheAirEndsUnseenThoughItsHeadIsLetGoAndGoesWithAHeadDestroyed) {
  for (const bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed);
    MonsterHead& head = FightOneMonster();
    const Handle<engine::Node> node = head.GetNode();
    head.NormalDamage("5");
    run.StepSeconds(0.5);
    const Handle<const FloatingNumbers> numbers = head.Numbers();
    ASSERT_TRUE(numbers);
    ASSERT_EQ(numbers->InFlight().size(), 1u);
    ASSERT_EQ(numbers->InFlight()[0].Text(), "5");
    destroyed ? node->Destroy() : head.Release();
    run.StepSeconds(1);
    EXPECT_EQ(static_cast<bool>(numbers), !destroyed);
    if (!destroyed) EXPECT_TRUE(numbers->InFlight().empty());
    drive::LeaveLevel(run);
    EXPECT_EQ(NumberCount(), 0u);
  }
}

// The vertices that a batch holds, each as its bytes: two batches drew the same when these are equal.
std::vector<std::string> VerticesOf(const engine::Batch2D& batch) {
  std::vector<std::string> vertices;
  for (const engine::Batch2D::Vertex& vertex : batch.Vertices()) {
    vertices.emplace_back(reinterpret_cast<const char*>(&vertex), sizeof vertex);
  }
  return vertices;
}

// A head draws its numbers over the rest of it, each just as a text of the number's template would be drawn that hung
// beneath the head at the number's start, risen, scaled and faded as the number is.
TEST_F(HeadsTest, ANumberIsDrawnAsATextOfItsOwnBeneathTheHeadWouldBe) {
  MonsterHead& head = FightOneMonster();
  head.NormalDamage("1234");
  head.Crit("88");
  head.Miss();
  // Punching and fading at once.
  run.StepSeconds(0.75);
  const FloatingNumbers& numbers = *head.Numbers();
  const engine::Node& under = *head.GetNode();
  EXPECT_EQ(under.Child(under.ChildCount() - 1), numbers.GetNode()) << "the numbers come over the bar";
  ASSERT_EQ(numbers.InFlight().size(), 3u);

  const engine::DrawStyle style{.pixelScale = 0.5f};
  engine::Batch2D drawn, expected;
  drawn.Begin(Mat4(1), Vec2(540, 960));
  expected.Begin(Mat4(1), Vec2(540, 960));
  const_cast<FloatingNumbers&>(numbers).Draw(drawn, style);
  for (const FloatingNumber& number : numbers.InFlight()) {
    SCOPED_TRACE(number.Text());
    EXPECT_GT(number.alpha, 0.f);
    EXPECT_LT(number.alpha, 1.f);
    EXPECT_NE(number.scale, Vec3(1));
    const auto asset =
        framework::ResourceMgr::Instance().LoadAssetSync<engine::Template>(StyleOf(number.Kind()).assetName);
    engine::Node& part = *asset->Instantiate(head.GetNode());
    part.SetLocalPosition(Vec3(number.place, 0));
    auto& text = *FindWidget<engine::Text>(part, "Text");
    text.SetText(number.Text());
    text.SetColor({1, 1, 1, number.alpha});
    text.GetNode()->SetLocalPosition(number.risen);
    text.GetNode()->SetLocalScale(number.scale);
    expected.SetTransform(text.GetNode()->LocalToWorld());
    text.Draw(expected, style);
    part.Destroy();
  }
  EXPECT_FALSE(drawn.Vertices().empty());
  EXPECT_EQ(VerticesOf(drawn), VerticesOf(expected));
}

// A text stays drawn while a number shows it, however many texts come and go, and those that no number shows go once
// there are many.
TEST_F(HeadsTest, AStampLastsWhileANumberShowsItsText) {
  MonsterHead& head = FightOneMonster();
  constexpr int kTexts = 600;
  // Under a hidden head, so that they need not keep clear of one another.
  head.SetActive(false);
  for (int i = 0; i < kTexts; ++i) head.NormalDamage(std::to_string(1000 + i));
  run.Step(1);
  ASSERT_EQ(head.Numbers()->InFlight().size(), size_t{kTexts});
  for (int i = 0; i < kTexts; ++i) {
    const FloatingNumber& number = head.Numbers()->InFlight()[i];
    EXPECT_EQ(number.Text(), std::to_string(1000 + i));
    EXPECT_TRUE(number.stamp->text);
  }
  EXPECT_EQ(NumberCount(), size_t{kTexts});
  run.StepSeconds(1.4);
  head.NormalDamage("7");
  run.Step(1);
  EXPECT_EQ(NumberCount(), 1u);
}

// A text is asked for again at once in a blow on a crowd, and again in the next battle, after its stamp has gone with
// the battle or with the many others that no number shows.
TEST_F(HeadsTest, ATextAskedForAgainShowsAsOfItsFirstStamp) {
  for (int battle = 0; battle < 2; ++battle) {
    MonsterHead& head = FightOneMonster();
    head.SetActive(false);
    for (int i = 0; i < 3; ++i) head.NormalDamage("7");
    head.Crit("7");
    run.Step(1);
    const auto numbers = head.Numbers()->InFlight();
    ASSERT_EQ(numbers.size(), 4u);
    EXPECT_EQ(numbers[0].stamp, numbers[2].stamp);
    EXPECT_NE(numbers[0].stamp, numbers[3].stamp);
    for (const FloatingNumber& number : numbers) {
      ASSERT_TRUE(number.stamp->text);
      EXPECT_EQ(number.Text(), "7");
    }
    run.StepSeconds(1.4);
    for (int i = 0; i < 600; ++i) head.NormalDamage(std::to_string(1000 + i));
    run.StepSeconds(1.4);
    head.NormalDamage("7");
    run.Step(1);
    ASSERT_EQ(head.Numbers()->InFlight().size(), 1u);
    EXPECT_TRUE(head.Numbers()->InFlight()[0].stamp->text);
    EXPECT_EQ(head.Numbers()->InFlight()[0].Text(), "7");
    drive::LeaveLevel(run);
    EXPECT_EQ(NumberCount(), 0u);
  }
}

TEST_F(HeadsTest, NumbersAreUsedAgainAndNoneOutlastsTheBattle) {
  StartFight();
  SceneMonster& monster = Spawn(2001, {0, 0, 15});
  run.Step(5);
  MonsterHead& head = TheHead<MonsterHead>();
  for (int round = 0; round < 2; ++round) {
    head.NormalDamage("1");
    head.NormalDamage("2");
    run.StepSeconds(1.4);
    EXPECT_EQ(NumberCount(), 2u);
  }

  head.NormalDamage("3");
  Monsters().Del(monster.Info()->UniqueId);
  run.StepSeconds(0.2);
  drive::LeaveLevel(run);
  EXPECT_EQ(NumberCount(), 0u);
}

// A crowd that leaves in one frame: none of its heads that show nothing any more is destroyed in it, and they go in the
// next frames, a few a frame in the order they went; one whose bar is still up goes at once. The heads that stay are
// followed as before, though the last of the list was among those that wait.
TEST_F(HeadsTest, TheHeadsOfACrowdThatLeavesTogetherGoAFewAFrameInTheOrderTheyWent) {
  StartFight();
  SceneMonster& stays = Spawn(2001, {4, 0, 12});
  run.Step(5);
  stays.SetHp(stays.GetHp() / 2);
  const std::vector<Handle<engine::Node>> heads = LeaveTogether(40);
  EXPECT_EQ(Living(heads), Span(0, 39)) << "the one whose bar is up goes at once";
  run.Step(1);
  EXPECT_EQ(Living(heads), Span(16, 39));
  run.Step(1);
  EXPECT_EQ(Living(heads), Span(32, 39));
  run.Step(1);
  EXPECT_THAT(Living(heads), testing::IsEmpty());

  const MonsterHead& head = HeadOf(stays);
  stays.SetPositionTick({-3, 0, 11});
  run.Step(2);
  const Vec2 expected = engine::Camera::Main()->WorldToScreenPoint(stays.GetPos() + Vec3(0, 1.7f, 0));
  EXPECT_LT(glm::length(head.GetNode()->GetComponent<engine::RectTransform>()->ScreenCenter() - expected), 0.5f);
}

// Until they are destroyed, the heads that wait are drawn as if they were gone, though they stand on the screen.
TEST_F(HeadsTest, TheHeadsThatWaitToBeDestroyedDrawNothing) {
  StartFight();
  framework::UIMgr::Instance().HidePanel(panel::kFightTip);
  const std::vector<Handle<engine::Node>> heads = LeaveTogether(24);
  ASSERT_EQ(Living(heads), Span(0, 23));
  auto shot = [this, taken = 0]() mutable {
    const std::filesystem::path file = run.DataFolder() / fmt::format("shot{}.png", taken++);
    const int drawCalls = run.SaveScreenshot(file);
    return std::make_pair(drawCalls, engine::LoadBitmap(file)->pixels);
  };
  // The first drawing readies what the others draw alike.
  shot();
  const auto waiting = shot();
  // Their bars would be seen.
  auto* bar = heads[16]->FindByName("InfoRoot")->GetComponent<engine::CanvasGroup>();
  bar->SetAlpha(1);
  EXPECT_NE(shot().second, waiting.second);
  bar->SetAlpha(0);

  for (const size_t i : Living(heads)) heads[i]->Destroy();
  EXPECT_EQ(shot(), waiting);
}

// Nothing reaches a head that waits to be destroyed, as nothing reaches one destroyed: the number that waited for a
// later frame, over a monster beyond the screen, does not rise under it.
TEST_F(HeadsTest, ANumberThatWaitedForALaterFrameDoesNotRiseUnderAHeadThatWaitsToBeDestroyed) {
  StartFight();
  SceneMonster& far = Spawn(2001, {18, 0, 18});
  run.Step(5);
  ASSERT_TRUE(out_of_sight::Hides(far.GetPos()));
  const std::vector<Handle<engine::Node>> heads = LeaveTogether(40, &far, [&far] { HeadOf(far).NormalDamage("9"); });
  const Handle<engine::Node>& farHead = heads.at(heads.size() - 2);
  ASSERT_TRUE(farHead);
  run.Step(1);
  ASSERT_TRUE(farHead);
  const FloatingNumbers* numbers = farHead->GetComponent<MonsterHead>()->Numbers();
  ASSERT_TRUE(numbers);
  EXPECT_TRUE(numbers->InFlight().empty());
}

}  // namespace
}  // namespace emberwick::battle
