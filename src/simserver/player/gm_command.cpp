/*
 * Turns a chat line into a change of the role's items or money. Execute splits the line at spaces
 * and picks the handler by the first piece; the handlers check the numbers and then call the
 * role's own methods. A false result means that the line was no known command or that an item
 * command was refused.
 */
#include "simserver/player/gm_command.h"

#include <algorithm>
#include <vector>

#include "config/generated/items.h"
#include "engine/base/text.h"
#include "simserver/player/role_player.h"

namespace emberwick::simserver {
namespace {

using Pieces = std::vector<std::string>;

// Text that is no number becomes 0, which the count and amount checks below turn away.
int32_t NumberOrZero(std::string_view text) { return ParseNumber<int32_t>(text).value_or(0); }

// One stack at most, either way: a negative count would turn a removal into a gift, and a huge one would make a
// package too large to save or send.
bool IsOneStack(const SRolePlayer& player, int32_t itemId, int32_t count) {
  const auto* row = player.Tables().TbItemBase().GetOrDefault(itemId);
  // With an OverlapMax of 99, counts 1 to 99 pass; an OverlapMax of 0 still allows 1.
  return row && count >= 1 && count <= std::max(row->OverlapMax, 1);
}

bool ChangeItem(SRolePlayer& player, const Pieces& pieces, bool add) {
  if (pieces.size() != 2 && pieces.size() != 3) return false;
  const int32_t itemId = NumberOrZero(pieces[1]);
  const int32_t count = pieces.size() == 3 ? NumberOrZero(pieces[2]) : 1;
  if (!IsOneStack(player, itemId, count)) return false;
  if (add) {
    player.AddItem(itemId, count, false);
  } else {
    player.RemoveItem(itemId, count);
  }
  return true;
}

bool AddMoney(SRolePlayer& player, const Pieces& pieces, void (SRolePlayer::*add)(int64_t)) {
  // A bare "#addcoin" adds 1. An amount of 0 or less adds nothing, yet the line still counts as a
  // command.
  const int32_t amount = pieces.size() == 2 ? NumberOrZero(pieces[1]) : 1;
  if (amount > 0) (player.*add)(amount);
  return true;
}

}  // namespace

bool GMCommand::Execute(SRolePlayer& rolePlayer, std::string_view command) {
  const Pieces pieces = Split(command, ' ');
  if (pieces[0] == "#additem") return ChangeItem(rolePlayer, pieces, true);
  if (pieces[0] == "#removeitem") return ChangeItem(rolePlayer, pieces, false);
  if (pieces[0] == "#addcoin") return AddMoney(rolePlayer, pieces, &SRolePlayer::AddGoldMoney);
  if (pieces[0] == "#addmoney") return AddMoney(rolePlayer, pieces, &SRolePlayer::AddRealMoney);
  return false;
}

}  // namespace emberwick::simserver
