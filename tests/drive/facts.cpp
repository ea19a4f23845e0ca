/*
 * Turns the state of the running game into named numbers, so that two moments can be compared.
 * Belongings and Census each fill a Facts map, and Changes reports where a later map differs from
 * an earlier one. Leftovers follows single objects instead: Begin notes what lives at home,
 * Observe keeps what was made away, and Count tells how much of that is still alive. Begin has to
 * come first, as Observe ignores all frames until a home is named.
 */
#include "drive/facts.h"

#include <algorithm>
#include <set>

#include "drive/game_run.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_animation.h"
#include "features/campaign/main_level_manager.h"
#include "features/heroes/hero_manager.h"
#include "framework/core/entity/entity_registry.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/time/time_task.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/bag/package_manager.h"
#include "game/features/feature_registry.h"
#include "game/role/role_player_manager.h"

namespace emberwick::drive {
namespace {

using engine::Node;

// Heroes that are not active and slots without an item add no fact, which Changes reads as 0.
void AddHeroes(Facts& facts) {
  for (const game::HeroPtr& hero : heroes::RoleHeroes().GetHeroDatas()) {
    if (!hero->IsGetActive()) continue;
    facts[fmt::format("level of hero {}", hero->CfgId)] = hero->Level;
    facts[fmt::format("stars of hero {}", hero->CfgId)] = hero->StarLevel;
    for (const auto& [part, slot] : hero->EquipSlots) {
      if (slot.Item) facts[fmt::format("part {} of hero {}", part, hero->CfgId)] = slot.Item->ItemId;
    }
  }
  // Counted by place, from 1, so two members trading places shows as a change too.
  int slot = 0;
  for (const game::HeroPtr& hero : heroes::RoleHeroes().GetBattleHeroList()) {
    facts[fmt::format("member {} of the group", ++slot)] = hero->CfgId;
  }
}

// Adds facts only for what is done, with the value 1. Should one be undone later, its fact is
// missing and Changes reports 1 before, 0 now.
void AddChapters(Facts& facts) {
  campaign::MainLevelManager& campaign = campaign::MainLevelManager::Instance();
  for (int32_t id = 1; id <= campaign.CurMaxChapterId; ++id) {
    const campaign::ChapterInfo& chapter = *campaign.GetChapterInfo(id);
    if (chapter.IsGetReward) facts[fmt::format("reward of chapter {}", id)] = 1;
    for (const campaign::LevelPtr& level : chapter.GetLevelData()) {
      if (level->Status == campaign::ELevelStatus::Cleared) facts[fmt::format("level {} cleared", level->Id)] = 1;
    }
    for (const campaign::CountRewardPtr& reward : chapter.GetCountRewardInfos()) {
      if (reward->Status == campaign::ECountRewardStatus::Claimed)
        facts[fmt::format("milestone {}", reward->CfgId)] = 1;
    }
  }
}

bool IsPool(const Node& node) { return node.Name().ends_with("PoolManager") || node.Name() == "CacheRoot"; }

// By path, so that a leak says where it is.
void AddNodes(const Node& node, bool isInPanel, Facts& facts) {
  // Leaves out all that is below the pool too, not just its own node.
  if (IsPool(node)) return;
  isInPanel = isInPanel || node.GetComponent<framework::IUIPanel>();
  // Nodes with the same path share one entry, which then holds their number.
  ++facts[node.Path()];
  if (!isInPanel) ++facts["nodes outside the panels"];
  // The first child of each name is counted even when hidden, the later ones of that name only
  // when active. Of three children named Row with just the first active, one is counted.
  std::set<std::string_view> seen;
  for (const Node* child : node.Children()) {
    // Lists keep the rows that they have grown, hidden, for the next time.
    const bool isSpareRow = !seen.insert(child->Name()).second && !child->IsActiveInHierarchy();
    if (!isSpareRow) AddNodes(*child, isInPanel, facts);
  }
}

// Live ones of "tasks", "routines" or "entities".
std::vector<const Object*> Living(std::string_view kind) {
  // A snapshot of plain pointers, good only until the game runs on; Known keeps a handle beside
  // each for longer use.
  const auto all = [](const auto& objects) { return std::vector<const Object*>(objects.begin(), objects.end()); };
  if (kind == "tasks") return all(framework::TimeTaskManager::Instance().Tasks());
  if (kind == "routines") return all(engine::World::Current().Routines());
  if (kind == "entities") return all(framework::EntityRegistry::Instance().AllEntities());
  throw Failure(fmt::format("expected tasks, routines or entities, not \"{}\"", kind));
}

// An address is only taken again once its object was freed, so a handle that is not freed tells the same object.
template <class Known>
bool IsAmong(const Known& known, const Object* object) {
  const auto found = known.find(object);
  return found != known.end() && found->second == object;
}

// Those of templates come and go with their nodes.
size_t LooseTweenCount() {
  const auto animations = engine::World::Current().FindAll<engine::TweenAnimation>(true);
  // With 9 active tweens, 4 of them held by template animations, 5 are loose.
  return engine::ActiveTweenCount() - std::ranges::count_if(animations, &engine::TweenAnimation::HasTween);
}

}  // namespace

Facts Belongings() {
  const game::RoleData& role = game::RolePlayerManager::Instance().RoleData();
  Facts facts{{"role", role.RoleId},      {"gold", role.GoldMoney},   {"gems", role.RealMoney},
              {"hero exp", role.HeroExp}, {"role exp", role.RoleExp}, {"guide level", role.SceneGuide}};
  // Facts hold numbers only, so the name goes into the key; after a renaming the old key is
  // missing and shows up as a change.
  if (!role.Name.empty()) facts["named " + role.Name] = 1;
  for (const game::ItemPtr& stack : game::RolePackage().GetItemList()) {
    // Added up, so an item lying in two stacks of 99 and 20 gives 119.
    facts[fmt::format("item {}", stack->ItemId)] += stack->Count;
  }
  AddHeroes(facts);
  AddChapters(facts);
  return facts;
}

size_t SubscriptionCount() { return framework::GameEventController::Instance().HandlerCount(); }

Facts Census() {
  const engine::World& world = engine::World::Current();
  Facts facts{{"entities", framework::EntityRegistry::Instance().EntityCount()},
              {"tasks", framework::TimeTaskManager::Instance().TaskCount()},
              {"tweens", LooseTweenCount()},
              {"routines", world.RoutineCount()},
              {"subscriptions", SubscriptionCount()},
              {"interface subscriptions", framework::UIEventManager::Instance().HandlerCount()}};
  for (const Node* root : world.Roots()) AddNodes(*root, false, facts);
  return facts;
}

// Goes through the earlier facts only, so one that is new in `after` is not reported.
std::string Changes(const Facts& before, const Facts& after) {
  std::string lines;
  for (const auto& [name, was] : before) {
    const auto found = after.find(name);
    const int64_t is = found == after.end() ? 0 : found->second;
    if (is != was) lines += fmt::format("\n  {}: {} before, {} now", name, was, is);
  }
  return lines;
}

void Leftovers::Begin(std::string home) {
  m_home = std::move(home);
  m_madeAway.clear();
  for (const char* kind : {"tasks", "routines", "entities"}) {
    Known& known = m_homeMade[kind];
    known.clear();
    for (const Object* object : Living(kind)) known.emplace(object, object);
  }
}

void Leftovers::Observe(std::string_view scene) {
  // At home and during a change m_madeAway stays untouched, so that it keeps the last frame away
  // for Count.
  if (m_home.empty() || scene == m_home || scene == "changing") return;
  for (const auto& [kind, atHome] : m_homeMade) {
    // Built anew in each frame away, which drops objects that have ended meanwhile.
    Known made;
    for (const Object* object : Living(kind)) {
      if (!IsAmong(atHome, object)) made.emplace(object, object);
    }
    m_madeAway[kind] = std::move(made);
  }
}

int64_t Leftovers::Count(std::string_view kind) const {
  // Comes before the lookup, so an unknown kind throws even when nothing has been observed yet.
  const std::vector<const Object*> living = Living(kind);
  const auto made = m_madeAway.find(kind);
  if (made == m_madeAway.end()) return 0;
  // If 3 tasks made away lived in the last frame there and 2 have ended since, this gives 1.
  return std::ranges::count_if(living, [&](const Object* object) { return IsAmong(made->second, object); });
}

}  // namespace emberwick::drive
