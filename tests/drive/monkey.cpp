#include "drive/monkey.h"

#include <algorithm>
#include <cmath>

#include "app/scenes/change_map.h"
#include "app/states/game_state.h"
#include "battle/level/scene_fight_manager.h"
#include "drive/autopilot.h"
#include "drive/mishap.h"
#include "drive/widgets.h"
#include "engine/base/clock.h"
#include "engine/render/display/screen.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/widgets/input_field.h"
#include "features/activities/activity_battle_mode.h"
#include "features/campaign/main_level_battle_mode.h"
#include "features/campaign/main_level_manager.h"
#include "features/dungeons/daily_copy_map_data.h"
#include "features/tutorial/guide_battle_mode.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/role/role_player_manager.h"

namespace emberwick::drive {
namespace {

using engine::Node;

// With the same panels open and nothing killed.
constexpr double kBoredSeconds = 30;
constexpr double kStuckSeconds = 300;
// A panel seen less often than this draws the monkey back to the widget that opened it.
constexpr float kOftenSeen = 6;

// After this long without a level of the campaign, and while no other battle is on, it taps these before anything
// else: the way into a level, and out of the screens that hide it. The map's arrow onwards is shown only on a won
// chapter, whose levels are all closed, and leads back from wherever the monkey has paged the map to. The other
// battles, such as the activities', which cost nothing, hold the way back off only while they last. Each tap of one
// puts it off a little, so that a name that also stands for something else, such as a dungeon's arrow to its next
// level, or a level that is won, does not keep the monkey from the rest.
constexpr double kLongestPeaceSeconds = 75;
constexpr std::string_view kWayToBattle[] = {"GoBattle",    "GoNext",   "NextBtn", "Bottom",
                                             "BattleStage", "Exit_Btn", "Return",  "ButtonClose"};

constexpr const char* kThingsToType[] = {"wick42", "Tallow", "灯芯", "<color=red>{0}", "../a;b", "😀", " ", "0"};

double Now() { return Clock::Main().UnscaledTime(); }

battle::SceneFightManager& Fight() { return battle::SceneFightManager::Instance(); }

bool IsPlaying() { return app::GameStateMachine::Instance().IsIn(app::GameStateEnum::Game_Play); }

// What the cells of a list have in common.
std::string KindOf(const Node& widget) {
  std::string path = widget.Path();
  std::erase_if(path, [](char c) { return c >= '0' && c <= '9'; });
  return path;
}

// "main-level", "tutorial", "trial", "boss", "tower", "activity", or "other".
std::string_view BattleKind() {
  const game::BattleMode* mode = Fight().Mode();
  if (dynamic_cast<const campaign::MainLevelBattleMode*>(mode)) return "main-level";
  if (dynamic_cast<const tutorial::GuideBattleMode*>(mode)) return "tutorial";
  if (dynamic_cast<const activities::ActivityBattleMode*>(mode)) return "activity";
  const auto* dungeon = mode ? dynamic_cast<const dungeons::DailyCopyBattleData*>(mode->LevelData()) : nullptr;
  if (dungeon && dungeon->CopyId == dungeons::kNaCopyId) return "trial";
  if (dungeon && dungeon->CopyId == dungeons::kBossCopyId) return "boss";
  if (dungeon && dungeon->CopyId == dungeons::kTowerCopyId) return "tower";
  return "other";
}

}  // namespace

void Monkey::Play(double seconds, double mishapsPerHour) {
  const auto nextMishap = [&] { return Now() + m_random.Value() * 2 * 3600 / mishapsPerHour; };
  double mishapAt = mishapsPerHour > 0 ? nextMishap() : INFINITY;
  CheckPurchases();
  // What the run starts on is seen before the first tap, which may close it.
  LookAround();
  m_movedOnAt = m_leveledAt = Now();
  for (const double end = Now() + seconds; Now() < end;) {
    Act();
    // A mishap waits for something to happen: that is when it hurts, and it must not free a monkey that is stuck.
    if (LookAround() && Now() > mishapAt && IsPlaying()) {
      SufferMishap();
      mishapAt = nextMishap();
    }
    Pause();
    if (m_random.Value() < 0.1f) NoteInnerPanels();
    TakeShots();
    // A guide level has neither a timer nor an exit.
    if (Now() - m_movedOnAt > kBoredSeconds) m_isEarnest = true;
    if (Now() - m_movedOnAt > kStuckSeconds) throw Failure("there is no way on from " + m_scene);
  }
  // What the last taps bought has been answered.
  m_run.StepSeconds(1);
  CheckPurchases();
}

// A panel made of pages loads each page from a template of its own, as it is first turned to.
void Monkey::NoteInnerPanels() {
  std::vector<const engine::Node*> open;
  for (const std::string& panel : m_panels) {
    if (const framework::IUIPanel* shown = framework::UIMgr::Instance().FindPanel(panel)) {
      std::ranges::copy(shown->GetNode()->Children(), std::back_inserter(open));
    }
  }
  for (size_t next = 0; next < open.size(); ++next) {
    const engine::Node* node = open[next];
    if (!node->IsActiveInHierarchy()) continue;
    if (node->Name().ends_with("Panel")) m_templates.insert(node->Name());
    std::ranges::copy(node->Children(), std::back_inserter(open));
  }
}

void Monkey::Act() {
  const float roll = m_random.Value();
  if (MayFightOn() && m_random.Value() < 0.6f) {
    Autopilot(m_run, m_finger).PlayUntil([this] { return !MayFightOn(); }, m_random.Range(1.f, 8.f));
  } else if (roll < 0.75f) {
    if (!SeekOpenLevel()) TapAWidget();
  } else if (roll < 0.85f) {
    m_finger.TapAt(AnyPoint());
  } else if (roll < 0.9f) {
    m_finger.Wheel(AnyPoint(), m_random.Range(-5.f, 5.f));
  } else {
    Drag();
  }
}

bool Monkey::MayFightOn() const {
  return m_isEarnest && Fight().IsFighting() && !app::ChangeMap::Running() && !FindWidget("UICommonHint/Content") &&
         !FindWidget("UIHeroSelectPanel");
}

bool Monkey::IsWayDue() const { return !m_wasFighting && Now() - m_leveledAt > kLongestPeaceSeconds; }

// The map opens on the level last won, which is the chapter's first once the server has started again: the level that
// is open may lie beyond the view, and a player looking for it turns the map until it comes in sight.
bool Monkey::SeekOpenLevel() {
  // Signed out, there is no chapter to look in.
  Node* map = FindWidget("UIMainLevelPanel/Map");
  if (!IsWayDue() || !map || !campaign::MainLevelManager::Instance().GetCurChapterInfo()) return false;
  const std::vector<campaign::LevelPtr> levels = campaign::MainLevelManager::Instance().GetMainLevelDataList();
  const auto open =
      std::ranges::find_if(levels, [](const auto& level) { return level->Status == campaign::ELevelStatus::Open; });
  Node* tower =
      open != levels.end() ? FindWidget(fmt::format("UIMainLevelPanel/Tower_{}/Bottom", (*open)->LevelId)) : nullptr;
  if (!tower) return false;
  const Rect view = map->GetComponent<engine::RectTransform>()->ScreenRect();
  const Vec2 place = ScreenCenterOf(*tower);
  // The bars at the top and the foot of the screen lie over the ends of the view. A panel over the map is left to the
  // taps.
  const float margin = view.Height() / 5;
  const bool isInSight = place.y >= view.min.y + margin && place.y <= view.max.y - margin;
  if (isInSight || Reaches(place, *tower) || !Reaches(view.Center(), *map)) return false;
  m_finger.Wheel(view.Center(), place.y > view.Center().y ? 1.f : -1.f);
  m_run.Step();
  return true;
}

void Monkey::TapAWidget() {
  // A weighted shuffle: the more often a widget was tapped, the later it tends to come.
  std::vector<std::pair<float, Node*>> order;
  for (const auto* handler : m_run.Game().GetWorld().FindAll<engine::PointerHandler>()) {
    Node* widget = handler->GetNode();
    if (m_isEarnest && Fight().IsFighting() && widget->Name() == "ExitBtn") continue;
    order.emplace_back(-std::log(1 - m_random.Value()) * Staleness(*widget), widget);
  }
  std::ranges::stable_sort(order, {}, [](const auto& entry) { return entry.first; });

  for (const auto& [rank, widget] : order) {
    const Rect area = widget->GetComponentInParent<engine::RectTransform>()->ScreenRect();
    const Vec2 point = area.min + area.Size() * Vec2{m_random.Value(), m_random.Value()};
    if (!Reaches(point, *widget)) continue;
    m_lastTapped = widget->Path();
    ++m_taps[m_lastTapped];
    ++m_tapsByKind[KindOf(*widget)];
    const bool takesText = widget->GetComponent<engine::InputField>() != nullptr;
    NotePublisherForm(*widget, m_run);
    // Sometimes twice, before the game has answered the first.
    for (int taps = m_random.Value() < 0.15f ? 2 : 1; taps > 0; --taps) {
      m_finger.Press(point);
      m_finger.Release();
    }
    if (takesText) Type();
    return;
  }
  m_run.Step();
}

float Monkey::Staleness(const Node& widget) {
  const auto* step = std::ranges::find(kWayToBattle, widget.Name());
  const std::string path = widget.Path();
  if (step != std::end(kWayToBattle) && IsWayDue()) {
    return 0.001f * static_cast<float>(1 << (step - kWayToBattle)) * static_cast<float>(1 + m_taps[path]);
  }
  auto staleness = static_cast<float>(1 + m_taps[path] + m_tapsByKind[KindOf(widget)]);
  // The way to a panel that has seldom been open is taken again sooner.
  if (const auto leads = m_leadsTo.find(path); leads != m_leadsTo.end()) {
    int times = m_tally[leads->second];
    if (m_seen && m_seen->contains(leads->second)) times += m_seen->at(leads->second);
    staleness *= std::min(1.f, static_cast<float>(times) / kOftenSeen);
  }
  return staleness;
}

void Monkey::Type() {
  for (int erased = m_random.Range(0, 24); erased > 0; --erased) m_finger.PressKey(engine::Key::Backspace);
  m_finger.Type(kThingsToType[m_random.Index(std::size(kThingsToType))]);
}

void Monkey::Drag() {
  m_finger.Press(AnyPoint());
  const Vec2 end = AnyPoint();
  m_finger.MoveTo(end, m_random.Range(0.f, 0.3f));
  m_run.Step(m_random.Range(0, 90));
  m_finger.Release();
}

// Mostly hasty, so that taps land on screens that are still opening or closing.
void Monkey::Pause() { m_run.Step(m_random.Value() < 0.75f ? m_random.Range(0, 10) : m_random.Range(10, 90)); }

Vec2 Monkey::AnyPoint() { return Vec2{m_random.Value(), m_random.Value()} * engine::Screen::Size(); }

bool Monkey::LookAround() {
  const std::string& scene = m_run.Game().GetWorld().SceneName();
  const std::vector<std::string> panels = OpenPanels();
  const int kills = Fight().CurrentKillMonsterCount();
  const bool wasFighting = std::exchange(m_wasFighting, Fight().IsFighting());
  if (wasFighting && !m_wasFighting && !app::ChangeMap::Running()) ++m_tally[Fight().BattleResult() ? "won" : "lost"];
  const campaign::LevelPtr& level = campaign::MainLevelManager::Instance().BattleLevelData();
  if (!wasFighting && m_wasFighting) {
    ++m_tally[fmt::format("battle:{}", BattleKind())];
    if (level) ++m_tally[fmt::format("level {}", level->Id)];
  }
  if (m_wasFighting && BattleKind() == "main-level") m_leveledAt = Now();
  if (scene == m_scene && panels == m_panels && kills == m_kills) return false;

  if (scene != m_scene) {
    ++m_tally[scene];
    m_isEarnest = m_random.Value() < 0.7f;
  }
  for (const std::string& panel : panels) {
    if (std::ranges::count(m_panels, panel) > 0) continue;
    ++m_tally[panel];
    if (!m_lastTapped.empty()) m_leadsTo[m_lastTapped] = panel;
    if (const framework::IUIPanel* shown = framework::UIMgr::Instance().FindPanel(panel)) {
      m_templates.insert(shown->AssetName());
    }
  }
  m_lastTapped.clear();
  m_scene = scene;
  m_panels = panels;
  NoteInnerPanels();
  m_kills = kills;
  m_movedOnAt = Now();
  return true;
}

void Monkey::TakeShots() {
  if (!m_shoot) return;
  const campaign::MainLevelManager& campaign = campaign::MainLevelManager::Instance();
  const campaign::LevelPtr& level = campaign.BattleLevelData();
  const std::string place = Fight().IsFighting() && level ? fmt::format("level-{}", level->Id) : m_scene;
  std::string name = fmt::format("chapter-{}-{}", campaign.ChapterId, place);
  if (!m_panels.empty()) name += "-" + m_panels.back();
  if (name != m_dueShot) {
    m_dueShot = m_shots.contains(name) ? "" : name;
    m_shotDueAt = Now() + 0.5;
  } else if (!m_dueShot.empty() && Now() >= m_shotDueAt) {
    m_shoot(m_dueShot);
    m_shots.insert(std::exchange(m_dueShot, ""));
  }
}

void Monkey::SufferMishap() {
  Mishap mishap{static_cast<Mishap::Kind>(m_random.Index(static_cast<size_t>(Mishap::Kind::Count)))};
  // Now and then for long enough that a battle ends behind the dialog.
  mishap.lingerSeconds = m_random.Range(0.f, m_random.Value() < 0.8f ? 1.f : 30.f);
  if (m_random.Value() < 0.5f) mishap.relapseFrames = m_random.Range(0, 30);
  m_run.Step(m_random.Range(0, 4) * m_random.Range(0, 20));
  LiveThrough(mishap, m_run, m_finger, [this] { Act(); });
  ++m_tally["mishaps"];
  m_wasFighting = false;
  CheckPurchases();
}

void Monkey::CheckPurchases() {
  using localserver::OrderStep;
  const std::vector<OrderNote>& record = m_run.StoreRecord();
  const auto times = [&](const OrderNote& order, OrderStep step) {
    return std::ranges::count_if(record, [&](const OrderNote& other) {
      return other.step == step && other.orderId == order.orderId && other.roleId == order.roleId;
    });
  };
  // A seeded server that starts again may give an order the id of an earlier one, but places it again first.
  for (; m_notesChecked < record.size(); ++m_notesChecked) {
    const OrderNote& order = record[m_notesChecked];
    if (order.step != OrderStep::Settled) continue;
    if (times(order, OrderStep::Settled) > times(order, OrderStep::Placed)) {
      throw Failure(fmt::format("the store settled order {} twice", order.orderId));
    }
    ++m_tally["purchases"];
  }
  if (!IsPlaying()) return;
  const game::RoleData& role = game::RolePlayerManager::Instance().RoleData();
  const auto [met, isNew] = m_firstMet.try_emplace(role.RoleId, role.RechargeCount, record.size());
  if (isNew) return;
  int64_t owed = met->second.first;
  for (size_t order = met->second.second; order < record.size(); ++order) {
    const OrderNote& note = record[order];
    if (note.step == OrderStep::Settled && note.roleId == role.RoleId) owed += note.yuan;
  }
  if (role.RechargeCount != owed) {
    throw Failure(fmt::format("role {} has been told of {} yuan paid, but what the store settled makes {}", role.RoleId,
                              role.RechargeCount, owed));
  }
}

}  // namespace emberwick::drive
