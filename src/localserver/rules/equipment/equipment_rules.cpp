/*
 * Moves equipment between a player's package and the slots of their heroes, and merges equal
 * pieces into better ones. Requests enter through the handlers registered in AddEquipmentService,
 * which work on two shared stores of the player: the package and the list of worn items. Wear
 * takes a piece out of a stack, SwapSlot returns the piece it replaces, and slot changes end in
 * SetSlot, which also pushes the new state to the client. Merges look up their recipe through
 * MergeOf.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "config/shared_rules.h"
#include "localserver/rules/loot.h"
#include "localserver/rules/rules.h"
#include "protocol/live/heroes.h"
#include "simserver/heroes/hero_manager.h"

namespace emberwick::localserver {
namespace {

using config::kPiecesPerMerge;
using simserver::DBItem;
using simserver::DBWornItem;
using simserver::SHeroData;
using simserver::SItem;

constexpr int32_t kPartCount = 4;
constexpr uint8_t kEquipmentMerge = 1;

// 0 for an item that is no equipment.
int32_t PartOf(const config::Tables& tables, int32_t itemId) {
  const auto* row = tables.TbItemEquipment().GetOrDefault(itemId);
  // A Position above kPartCount counts as no equipment too: 4 stays 4, but 5 becomes 0.
  return row && row->Position <= kPartCount ? row->Position : 0;
}

// Career 0 in the row fits every hero, while an item without an equipment row fits none.
bool Fits(const config::Tables& tables, int32_t itemId, const SHeroData& hero) {
  const auto* row = tables.TbItemEquipment().GetOrDefault(itemId);
  return row && (row->Career == 0 || row->Career == hero.Career());
}

// -1 for an item without a base row. BetterPiece starts an empty slot at the same -1 and wants
// strictly more, so such an item is never picked.
int32_t QualityOf(const config::Tables& tables, int32_t itemId) {
  const auto* row = tables.TbItemBase().GetOrDefault(itemId);
  return row ? row->Quality : -1;
}

// Null unless the item belongs to a part and its compose row is an equipment merge with a reward.
// WearMergeResult relies on that last point when it takes the front of the reward list.
const config::CfgItemComposeBase* MergeOf(const config::Tables& tables, int32_t itemId) {
  const auto* item = tables.TbItemBase().GetOrDefault(itemId);
  const auto* merge = item ? tables.TbItemCompose().GetOrDefault(item->ComposeId) : nullptr;
  const bool isValid = merge && merge->Type == kEquipmentMerge && !merge->RewardItem.empty();
  return isValid && PartOf(tables, itemId) > 0 ? merge : nullptr;
}

// Returns a copy, so a caller can still read the piece after SetSlot has erased its entry.
std::optional<DBWornItem> FindWorn(SRolePlayer& player, auto matches) {
  const auto& worn = player.WornItems();
  const auto found = std::ranges::find_if(worn, matches);
  return found == worn.end() ? std::nullopt : std::optional(*found);
}

std::optional<DBWornItem> WornAt(SRolePlayer& player, int64_t heroId, int32_t part) {
  return FindWorn(player, [&](const DBWornItem& worn) { return worn.HeroId == heroId && worn.PartId == part; });
}

std::optional<DBWornItem> WornById(SRolePlayer& player, int64_t id) {
  return FindWorn(player, [&](const DBWornItem& worn) { return worn.Item.Id == id; });
}

// Fills or empties a slot. What was in it is gone.
void SetSlot(SRolePlayer& player, int64_t heroId, int32_t part, const std::optional<DBItem>& item) {
  auto& worn = player.WornItems();
  // Erasing before adding keeps at most one entry per hero and part.
  std::erase_if(worn, [&](const DBWornItem& entry) { return entry.HeroId == heroId && entry.PartId == part; });
  live::S2C_HeroEquipSlotInfo push;
  push.set_heroid(heroId);
  push.mutable_slotinfo()->set_partid(part);
  if (item) {
    worn.push_back({heroId, part, *item});
    simserver::FillItemInfo(*item, *push.mutable_slotinfo()->mutable_iteminfo());
  }
  player.Push(std::move(push));
}

// Changes a slot and puts what was in it back in the package.
void SwapSlot(SRolePlayer& player, int64_t heroId, int32_t part, const std::optional<DBItem>& item) {
  // Must run before SetSlot erases the entry. AddItem gets the item id and bind flag but not the
  // piece's own id, so that id need not be valid in the package.
  if (const auto old = WornAt(player, heroId, part)) player.AddItem(old->Item.ItemId, 1, old->Item.IsBind != 0);
  SetSlot(player, heroId, part, item);
}

// Copies what it needs before RemoveFromStack, since taking the last piece may end the stack that
// the reference points to. From a stack of 3 with id 7, the worn piece gets a new id and 2 stay
// under id 7; a stack of 1 hands its id 7 to the piece.
void Wear(SRolePlayer& player, int64_t heroId, const SItem& stack) {
  // The rest of a stack keeps the stack's id.
  const DBItem piece{stack.Count > 1 ? player.NewItemId() : stack.Id, stack.ItemId, stack.IsBind, 1};
  player.RemoveFromStack(stack.Id, 1);
  SwapSlot(player, heroId, PartOf(player.Tables(), piece.ItemId), piece);
}

int32_t EquipOn(Play& play, const live::C2S_HeroEquipOn& request) {
  SRolePlayer& player = play.player;
  const SHeroData* hero = simserver::HeroMgr(player).GetHero(request.id());
  const SItem* stack = player.PackageMgr().GetItemById(request.itemuid());
  if (!hero) return kInvalidRequest;
  if (!stack) return ErrorCode::ERR_PackageNotFoundId;
  // Wear checks nothing itself. A piece of part 0 would land in a slot that the one-key handlers
  // never visit.
  if (PartOf(player.Tables(), stack->ItemId) == 0) return ErrorCode::ERR_ItemNotEquipType;
  if (!Fits(player.Tables(), stack->ItemId, *hero)) return ErrorCode::ERR_EquipSlotRoleTypeNotMatch;
  Wear(player, hero->Id, *stack);
  return ErrorCode::ERR_Success;
}

int32_t EquipOff(Play& play, const live::C2S_HeroEquipOff& request) {
  const auto worn = WornById(play.player, request.itemuid());
  if (!worn || worn->HeroId != request.id()) return ErrorCode::ERR_EquipSlotEmpty;
  // The piece would have nowhere to go.
  if (play.player.PackageMgr().IsFull()) return ErrorCode::ERR_PackageNotEnoughSlot;
  SwapSlot(play.player, worn->HeroId, worn->PartId, std::nullopt);
  return ErrorCode::ERR_Success;
}

// The first piece of the highest quality, when that beats the one worn.
const SItem* BetterPiece(SRolePlayer& player, const SHeroData& hero, int32_t part) {
  const config::Tables& tables = player.Tables();
  const auto worn = WornAt(player, hero.Id, part);
  int32_t bestQuality = worn ? QualityOf(tables, worn->Item.ItemId) : -1;
  const SItem* best = nullptr;
  for (const SItem& stack : player.PackageMgr().GetAllItemList()) {
    const int32_t quality = QualityOf(tables, stack.ItemId);
    // Ties lose: with quality 3 worn and stacks of 3, 5 and 5, the first 5 is chosen.
    if (quality <= bestQuality || PartOf(tables, stack.ItemId) != part || !Fits(tables, stack.ItemId, hero)) continue;
    bestQuality = quality;
    best = &stack;
  }
  return best;
}

int32_t OneKeyEquipOn(Play& play, const live::C2S_HeroOneKeyEquipOn& request) {
  const SHeroData* hero = simserver::HeroMgr(play.player).GetHero(request.heroid());
  if (!hero) return kInvalidRequest;
  // Stays an error unless a slot changes, so a hero who already wears the best pieces gets this
  // code.
  int32_t result = ErrorCode::ERR_PackageNotFoundId;
  for (int32_t part = 1; part <= kPartCount; ++part) {
    // Searched anew for each part, because Wear changes the package.
    const SItem* better = BetterPiece(play.player, *hero, part);
    if (!better) continue;
    Wear(play.player, hero->Id, *better);
    result = ErrorCode::ERR_Success;
  }
  return result;
}

int32_t OneKeyEquipOff(Play& play, const live::C2S_HeroOneKeyEquipOff& request) {
  int32_t result = ErrorCode::ERR_EquipSlotEmpty;
  for (int32_t part = 1; part <= kPartCount; ++part) {
    if (!WornAt(play.player, request.heroid(), part)) continue;
    SwapSlot(play.player, request.heroid(), part, std::nullopt);
    result = ErrorCode::ERR_Success;
  }
  return result;
}

int32_t CheckMaterials(SRolePlayer& player, const live::C2S_HeroEquipCompose& request, int32_t itemId) {
  // Base and materials share one set, so it reaches kPiecesPerMerge only when all ids differ. If
  // that were 3, base 10 with materials 11 and 12 would pass, while 11 given twice makes a set of
  // 2 and is refused.
  std::set<int64_t> pieces(request.materialitemlist().begin(), request.materialitemlist().end());
  pieces.insert(request.baseitemid());
  if (request.materialitemlist_size() != kPiecesPerMerge - 1 || pieces.size() != kPiecesPerMerge) {
    return ErrorCode::ERR_ItemComposeItemNotEnough;
  }
  for (const int64_t id : request.materialitemlist()) {
    const SItem* material = player.PackageMgr().GetItemById(id);
    if (!material) return ErrorCode::ERR_ItemComposeMaterialItemNotFound;
    if (material->ItemId != itemId) return ErrorCode::ERR_ItemComposeMaterialItemNotMatch;
  }
  return ErrorCode::ERR_Success;
}

// The result takes the place of the worn base, and anything beyond that one piece goes to the package.
void WearMergeResult(SRolePlayer& player, const DBWornItem& base, const config::CfgItemComposeBase& merge) {
  const SHeroData* hero = simserver::HeroMgr(player).GetHero(base.HeroId);
  // A copy, because a count is lowered below and the table row must stay as it is.
  std::vector<config::CfgNeedItem> results = merge.RewardItem;
  config::CfgNeedItem& first = results.front();
  std::optional<DBItem> piece;
  // If the hero is not found, or the result is for another part or career, piece stays empty: the
  // slot is cleared and the whole reward goes to the package. If the first reward is 2 fitting
  // pieces, one is worn and one is left for AddItems.
  if (hero && PartOf(player.Tables(), first.Id) == base.PartId && Fits(player.Tables(), first.Id, *hero)) {
    piece = DBItem{player.NewItemId(), first.Id, first.Bind > 0, 1};
    --first.Num;
  }
  player.AddItems(simserver::SPropData::ListOf(player.Tables(), results));
  SetSlot(player, base.HeroId, base.PartId, piece);
}

int32_t Compose(Play& play, const live::C2S_HeroEquipCompose& request, live::S2C_HeroEquipCompose& reply) {
  SRolePlayer& player = play.player;
  const auto wornBase = WornById(player, request.baseitemid());
  const SItem* heldBase = player.PackageMgr().GetItemById(request.baseitemid());
  if (!wornBase && !heldBase) return ErrorCode::ERR_ItemComposeBaseItemNotFound;
  const int32_t itemId = wornBase ? wornBase->Item.ItemId : heldBase->ItemId;
  const auto* merge = MergeOf(player.Tables(), itemId);
  if (!merge) return ErrorCode::ERR_ItemCompose_IdInvalid;
  // The last check: nothing has changed yet, so a refusal costs no pieces.
  if (const int32_t error = CheckMaterials(player, request, itemId)) return error;

  Loot loot;
  loot.Add(merge->RewardItem);
  // Filled for both branches. A worn base bypasses GiveTo, yet the reply still names the full
  // reward, including the piece put on.
  loot.ListIn(*reply.mutable_rewarditem());
  for (const int64_t id : request.materialitemlist()) player.RemoveFromStack(id, 1);
  if (wornBase) {
    WearMergeResult(player, *wornBase, *merge);
  } else {
    player.RemoveFromStack(request.baseitemid(), 1);
    loot.GiveTo(player);
  }
  player.Report(simserver::progress::EquipmentComposed{1});
  return ErrorCode::ERR_Success;
}

int32_t OneKeyCompose(Play& play, const live::C2S_HeroEquipOneKeyCompose&, live::S2C_HeroEquipOneKeyCompose& reply) {
  SRolePlayer& player = play.player;
  // Counted per item id over all stacks, so pieces from several stacks merge together. Worn pieces
  // take no part.
  std::map<int32_t, int32_t> held;
  for (const SItem& stack : player.PackageMgr().GetAllItemList()) {
    if (MergeOf(player.Tables(), stack.ItemId)) held[stack.ItemId] += stack.Count;
  }
  std::erase_if(held, [](const auto& entry) { return entry.second < kPiecesPerMerge; });
  if (held.empty()) return ErrorCode::ERR_ItemComposeItemNotEnough;

  Loot loot;
  int32_t allMerges = 0;
  for (const auto& [itemId, count] : held) {
    // The remainder stays in the package: if kPiecesPerMerge were 3, 7 pieces would give 2 merges,
    // with 6 removed and 1 kept.
    const int32_t merges = count / kPiecesPerMerge;
    player.RemoveItem(itemId, merges * kPiecesPerMerge);
    loot.Add(MergeOf(player.Tables(), itemId)->RewardItem, merges);
    allMerges += merges;
  }
  // Given after the loop, from counts taken before it, so the results are not merged further in
  // the same request.
  loot.GiveTo(player);
  loot.ListIn(*reply.mutable_rewarditem());
  player.Report(simserver::progress::EquipmentComposed{allMerges});
  return ErrorCode::ERR_Success;
}

}  // namespace

// What a hero wears is kept with what only the live protocol knows, and travels with the heroes.
void AddEquipmentService(ServiceBook& services) {
  services.rules.Add(EquipOn);
  services.rules.Add(EquipOff);
  services.rules.Add(OneKeyEquipOn);
  services.rules.Add(OneKeyEquipOff);
  services.rules.Add(Compose);
  services.rules.Add(OneKeyCompose);
}

}  // namespace emberwick::localserver
