// Spending what the campaign has paid as a diligent player would, through the game's own requests.
#include <algorithm>

#include "config/configure_manager.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "drive/commands/vocabulary.h"
#include "features/campaign/main_level_manager.h"
#include "features/card_pulls/pull_card_manager.h"
#include "features/heroes/hero_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/bag/package_manager.h"

namespace emberwick::drive {
namespace {

using game::HeroPtr;
using game::ItemDefine;
using game::RolePackage;
using heroes::RoleHeroes;

// Steps a fixed number of frames and does not check that an answer came. Callers for whom a
// refusal matters compare the game's state before and after.
void AwaitReply(GameRun& run) {
  constexpr int kReplyFrames = 4;
  run.Step(kReplyFrames);
}

void ClaimRewards(GameRun& run) {
  campaign::MainLevelManager& levels = campaign::MainLevelManager::Instance();
  const campaign::ChapterInfo& chapter = *levels.GetCurChapterInfo();
  for (const campaign::CountRewardPtr& reward : chapter.GetCountRewardInfos()) {
    if (reward->Status != campaign::ECountRewardStatus::Claimable) continue;
    levels.RequestGetChapterCountReward(reward->CfgId);
    AwaitReply(run);
  }
  // Only a chapter that is clean and not yet paid goes further. Its own reward is requested before
  // the move to the next chapter, because the requests work on the current one.
  if (!chapter.isClean || chapter.IsGetReward) return;
  levels.GetChapterReward(chapter.Id);
  AwaitReply(run);
  levels.GoNextChapter();
  AwaitReply(run);
}

// The shards of a hero who is still locked, where the box offers any.
void OpenChoiceBox(const game::Item& box) {
  const game::ChooseItemList& options = RolePackage().GetItemChooseBoxList(box.ItemId);
  // Leads from the offered item to the hero it opens or upgrades. An item that belongs to no hero
  // gives null and is passed over; if no option fits, the first is taken.
  const auto locked = std::ranges::find_if(options, [](const auto& option) {
    const HeroPtr hero =
        RoleHeroes().GetHeroByCfg(RoleHeroes().GetHeroIdByUpgradeOrOpenItemId(option->ItemData->ItemId));
    return hero && !hero->IsGetActive();
  });
  (locked == options.end() ? options.front() : *locked)->SetCount(box.Count);
  // The whole list is sent, and the choice lies in the count set on one option: a stack of three
  // boxes puts 3 on that option.
  RolePackage().UseChooseBoxItem(box.Id, options);
}

// Uses each usable stack whole, in one request. Items whose type is not in CanUseType stay in the
// bag.
void UseItems(GameRun& run) {
  for (const game::ItemPtr& item : RolePackage().GetItemList()) {
    if (!RolePackage().CanUseType.contains(item->ItemType())) continue;
    if (item->ItemType() == ItemDefine::ITEM_TYPE_HERO_CHOOSE_CARD) {
      OpenChoiceBox(*item);
    } else {
      RolePackage().UseItem(item->Id, item->ItemId, item->ItemType(), item->Count);
    }
    AwaitReply(run);
  }
}

// Tickets and every ten pulls' worth of gems go into pulls, and each target reached is claimed.
void PullCards(GameRun& run) {
  card_pulls::PullCardManager& pulls = card_pulls::RolePullCards();
  pulls.RequestInitData();
  AwaitReply(run);
  // `pulled` is the count before the request. Were it the same after the reply, the loop would ask
  // for ever, so that case is a Failure. Otherwise it ends at the day's limit or when neither
  // price can be paid.
  for (int32_t pulled = pulls.TodayPullCount(); pulls.MaxTodayPullCount > pulled; pulled = pulls.TodayPullCount()) {
    // Ten at once is tried first; single pulls use up the tickets that do not make a ten.
    if (card_pulls::CheckPullTen(pulls.Purse(pulls.PullTenPrice)).count > 0) {
      pulls.RequestGetPullTen();
    } else if (pulls.Tickets() >= 1) {
      pulls.RequestGetPullOne();
    } else {
      break;
    }
    AwaitReply(run);
    if (pulls.TodayPullCount() == pulled) throw Failure("a pull was refused");
  }
  // One batch of points can reach several targets, so claiming goes on until the next is out of
  // reach or there is none. The id must change after each claim, or the claim was refused.
  while (pulls.GetPullTargetInfo() && pulls.PullPoint() >= pulls.TargetCount()) {
    const int32_t target = pulls.TargetRewardId();
    pulls.RequestTargetReward(target);
    AwaitReply(run);
    if (pulls.TargetRewardId() == target) throw Failure(fmt::format("pull target {} was refused", target));
  }
}

void Recruit(GameRun& run) {
  for (const HeroPtr& hero : RoleHeroes().GetHeroDatas()) {
    // Opening comes before the test for activity below, so a hero opened here can join the battle
    // team in the same pass.
    if (heroes::HeroManager::CanOpen(*hero)) {
      RoleHeroes().OpenHero(hero->CfgId);
      AwaitReply(run);
    }
    // The size of the team serves as the next slot: with two heroes placed, the next goes to slot
    // 2. It is read again for each hero, and IsSlot turns the rest away once the team is full.
    const auto slot = static_cast<int32_t>(RoleHeroes().GetBattleHeroList().size());
    if (!hero->IsGetActive() || hero->IsBattle || !heroes::BattleHeroGroup::IsSlot(slot)) continue;
    RoleHeroes().GoBattle(hero->Id, slot);
    AwaitReply(run);
  }
}

void RaiseStars(GameRun& run, const game::HeroData& hero) {
  const auto& universal = config::ConfigureManager::CfgTable().TbConstDefine().Get(config::constant::kUniversalShards);
  // `star` holds the level before the request, and the reply is awaited as the loop's step. From 2
  // stars, a rise to 3 lets the loop go on, while a hero still at 2 ends it quietly.
  for (int32_t star = 0; star < hero.StarLevel && !hero.IsMaxStar(); AwaitReply(run)) {
    star = hero.StarLevel;
    // The shards that universal ones of the hero's quality must make up: a cost of 40 with 25 held
    // leaves 15. With 50 held it is -10, which passes the test below and is sent as 0.
    const int64_t missing =
        hero.CfgStarAttribute->CostItemNum - RolePackage().GetItemNumber(hero.CfgHeroBase->NeedItem.Id);
    if (missing > RolePackage().GetItemNumber(universal.ValueListDic.ValueOr(hero.QualityType()))) return;
    RoleHeroes().StarLevelUp(hero.Id, static_cast<int32_t>(std::max<int64_t>(missing, 0)));
  }
}

// Evenly, the lowest first.
void RaiseLevels(GameRun& run) {
  for (;;) {
    game::HeroList team = RoleHeroes().GetBattleHeroList();
    // Despite its name, IsCanLevelUp returns 0 for a hero who can be raised. The team is gathered
    // and filtered again each round, since a raise changes what the next can afford.
    std::erase_if(team, [](const HeroPtr& hero) { return heroes::HeroManager::IsCanLevelUp(*hero) != 0; });
    if (team.empty()) return;
    const HeroPtr lowest = std::ranges::min(team, {}, &game::HeroData::Level);
    const int32_t level = lowest->Level;
    RoleHeroes().LevelUp(lowest->Id);
    AwaitReply(run);
    // An unchanged hero would be picked again without end, so a refusal has to stop the loop.
    if (lowest->Level == level) throw Failure(fmt::format("hero {} was refused a level", lowest->CfgId));
  }
}

// Items are used a second time because pulls can bring new ones. Recruiting comes before stars,
// equipment and levels, which are given only to the battle team.
void Grow(Journey& journey, const Outline&) {
  GameRun& run = journey.Run();
  ClaimRewards(run);
  UseItems(run);
  PullCards(run);
  UseItems(run);
  Recruit(run);
  for (const HeroPtr& hero : RoleHeroes().GetBattleHeroList()) {
    RaiseStars(run, *hero);
    RoleHeroes().RequestHeroOneKeyEquipOn(hero->Id);
    AwaitReply(run);
  }
  RaiseLevels(run);
  // Closes the popups that the steps above can raise, so that they do not cover the screen for the
  // journey's next words.
  for (const char* popup : {"UIGetItemDetailPanel", "UIHeroNewUnlockPanel", "UIHeroStarUpgradePanel"}) {
    framework::UIMgr::Instance().HidePanel(popup);
  }
}

}  // namespace

void AddGrowthCommands(Vocabulary& words) {
  words.commands["grow"] = Grow;
  words.AddNumber("roster", [](Journey&, const std::string&) { return RoleHeroes().HeroDataByIdDic().size(); });
  words.AddNumber("leader-level",
                  [](Journey&, const std::string&) { return RoleHeroes().GetBattleHeroList().at(0)->Level; });
}

}  // namespace emberwick::drive
