#include "localserver/live_messages.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "protocol/legacy/guide.h"
#include "protocol/legacy/heroes.h"
#include "protocol/legacy/items.h"
#include "protocol/legacy/login.h"
#include "protocol/legacy/main_levels.h"
#include "protocol/live/guide.h"
#include "protocol/live/heroes.h"
#include "protocol/live/items.h"
#include "protocol/live/main_levels.h"
#include "protocol/live/role.h"
#include "simserver/player/role_player.h"

namespace emberwick::localserver {
namespace {

using protocol::kOpcodeOf;
using protocol::Message;
using simserver::SRolePlayer;
using Converter = std::unique_ptr<Message> (*)(SRolePlayer&, const Message&);

template <class Live>
std::unique_ptr<Message> Twin(SRolePlayer&, const Message& from) {
  auto to = std::make_unique<Live>();
  CopyTwin(from, *to);
  return to;
}

std::unique_ptr<Message> HeroesWithEquipment(SRolePlayer& player, const Message& from) {
  auto to = std::make_unique<live::S2C_HeroData>();
  CopyTwin(from, *to);
  for (live::S2C_HeroInfo& hero : *to->mutable_herolist()) {
    for (const simserver::DBWornItem& worn : player.LiveData().WornItems) {
      if (worn.HeroId != hero.id()) continue;
      live::EquipSlotInfo& slot = *hero.add_equipslotinfolist();
      slot.set_partid(worn.PartId);
      simserver::FillItemInfo(worn.Item, *slot.mutable_iteminfo());
    }
  }
  return to;
}

std::unique_ptr<Message> Chapter(SRolePlayer& player, const Message& message) {
  constexpr int32_t kClaimed = 2;
  const auto& from = static_cast<const legacy::S2C_MainLevel&>(message);
  auto to = std::make_unique<live::S2C_MainLevel>();
  to->set_chapterid(from.chapterid());
  to->set_currentlevelid(from.currentlevelid());
  to->set_isgetreward(from.isgetreward());
  to->set_isclean(player.LevelMgr().GetChapter(from.chapterid())->isClean());
  for (const auto& level : from.levelinfolist()) CopyTwin(level, *to->add_levelinfolist());
  // A reward that is earned but unclaimed goes as 0: the client lights its red dot only when it finds that out itself.
  for (const auto& row : player.Tables().TbCfgChapterCountReward().DataList()) {
    if (row.Chapter != from.chapterid()) continue;
    live::S2C_CountRewardInfo& reward = *to->add_countrewardlist();
    reward.set_cfgid(row.Id);
    if (std::ranges::count(player.LiveData().ClaimedCountRewards, row.Id) > 0) reward.set_status(kClaimed);
  }
  return to;
}

std::unique_ptr<Message> LevelUpdate(SRolePlayer& player, const Message& message) {
  const auto& from = static_cast<const legacy::S2C_MainLevelUpdate&>(message);
  auto to = std::make_unique<live::S2C_MainLevelUpdate>();
  to->set_chapterid(from.chapterid());
  to->set_currentlevelid(from.currentlevelid());
  to->set_chapterisclean(player.LevelMgr().GetChapter(from.chapterid())->isClean());
  CopyTwin(from.levelinfolist(), *to->mutable_levelinfolist());
  return to;
}

}  // namespace

std::unique_ptr<Message> ToLive(SRolePlayer& player, std::unique_ptr<Message> push) {
  static const std::map<protocol::Opcode, Converter> kConverters = {
      {kOpcodeOf<legacy::S2C_CurrencyChange>, Twin<live::S2C_CurrencyChange>},
      {kOpcodeOf<legacy::S2C_Package_ItemInfo>, Twin<live::S2C_Package_ItemInfo>},
      {kOpcodeOf<legacy::S2C_Package_Add>, Twin<live::S2C_Package_Add>},
      {kOpcodeOf<legacy::S2C_Package_Update>, Twin<live::S2C_Package_Update>},
      {kOpcodeOf<legacy::S2C_Package_Remove>, Twin<live::S2C_Package_Remove>},
      {kOpcodeOf<legacy::S2C_HeroData>, HeroesWithEquipment},
      {kOpcodeOf<legacy::S2C_HeroInfo>, Twin<live::S2C_HeroInfo>},
      {kOpcodeOf<legacy::S2C_HeroBattleUpdate>, Twin<live::S2C_HeroBattleUpdate>},
      {kOpcodeOf<legacy::S2C_HeroGroupData>, Twin<live::S2C_HeroGroupData>},
      {kOpcodeOf<legacy::S2C_MainLevel>, Chapter},
      {kOpcodeOf<legacy::S2C_MainLevelUpdate>, LevelUpdate},
      {kOpcodeOf<legacy::S2C_GuideData>, Twin<live::S2C_GuideData>},
  };
  const protocol::MessageType& type = protocol::TypeOf(*push);
  if (type.set == protocol::Set::Live) return push;
  const auto converter = kConverters.find(type.opcode);
  if (converter == kConverters.end()) throw std::logic_error(std::string(type.name) + " has no live form");
  return converter->second(player, *push);
}

}  // namespace emberwick::localserver
