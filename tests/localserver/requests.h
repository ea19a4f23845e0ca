// Requests in one call each.
#pragma once

#include <utility>
#include <vector>

#include "protocol/live/battle.h"
#include "protocol/live/heroes.h"
#include "protocol/live/items.h"
#include "protocol/live/main_levels.h"

namespace emberwick::localserver::ask {

using Amounts = std::vector<std::pair<int32_t, int32_t>>;

// For requests whose one field is an `Id`, a `HeroId` or a `ChapterId`.
template <class Request>
Request About(int64_t id) {
  Request request;
  // The first getter that exists decides, so a request with both an `id` and a `heroid` gets its
  // `id` set. One with none of the three fields does not compile.
  if constexpr (requires { request.id(); }) {
    request.set_id(id);
  } else if constexpr (requires { request.heroid(); }) {
    request.set_heroid(id);
  } else {
    request.set_chapterid(id);
  }
  return request;
}

template <class Request>
Request Equip(int64_t hero, int64_t item) {
  // The hero goes through About, so `Request` must have a `heroid` and no `id`, or the hero's id
  // would land in the wrong field.
  auto request = About<Request>(hero);
  request.set_itemuid(item);
  return request;
}

inline live::C2S_HeroEquipCompose Merge(int64_t base, const std::vector<int64_t>& materials) {
  live::C2S_HeroEquipCompose request;
  request.set_baseitemid(base);
  // The ids are sent as given, repeats and unknown ones included, so a test can try a merge that
  // must be refused.
  for (const int64_t id : materials) request.add_materialitemlist(id);
  return request;
}

inline live::C2S_UseItem Use(int64_t stack, int32_t itemId, int32_t type, int32_t count) {
  auto request = About<live::C2S_UseItem>(stack);
  request.set_itemid(itemId);
  request.set_usetype(type);
  request.set_usenum(count);
  return request;
}

inline live::C2S_ItemChooseBoxSelect Choose(int64_t stack, const Amounts& picks) {
  auto request = About<live::C2S_ItemChooseBoxSelect>(stack);
  for (const auto& [itemId, count] : picks) {
    // Each pick is filled in place in the request, in the order given; an empty list sends a
    // choice of nothing.
    auto& pick = *request.add_itemlist();
    pick.set_itemid(itemId);
    pick.set_count(count);
  }
  return request;
}

inline live::C2S_MainLevelEnter EnterLevel(int32_t chapter, int32_t level) {
  // The chapter lands in whichever of the three fields About finds in the request.
  auto request = About<live::C2S_MainLevelEnter>(chapter);
  request.set_levelid(level);
  return request;
}

// Battle type and result are fixed at 1. With the defaults, the report has no points and no loot.
inline live::C2S_BattleEnd_Test Win(int32_t scene, int32_t points = 0, const Amounts& loot = {}) {
  live::C2S_BattleEnd_Test report;
  report.set_battletype(1);
  report.set_result(1);
  report.set_sceneid(scene);
  report.set_pointcount(points);
  for (const auto& [itemId, count] : loot) {
    auto& stack = *report.add_rewards();
    stack.set_itemcfgid(itemId);
    stack.set_itemnum(count);
  }
  return report;
}

inline live::C2S_GetChapterCountReward CountReward(int32_t chapter, int32_t rewardId) {
  auto request = About<live::C2S_GetChapterCountReward>(chapter);
  request.set_cfgid(rewardId);
  return request;
}

}  // namespace emberwick::localserver::ask
