// Random play, mishaps, and the search for leaks.
#include "drive/commands/vocabulary.h"
#include "drive/facts.h"
#include "drive/mishap.h"
#include "drive/monkey.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/assets/asset_index.h"
#include "engine/base/text.h"
#include "features/gifts/special/special_gift_manager.h"

namespace emberwick::drive {
namespace {

void PlayMonkey(Journey& journey, const Outline& line) {
  line.AllowOnly({"mishaps"});
  Monkey monkey(
      journey.Run(), journey.Hand(), [&](const std::string& name) { journey.Shoot(name); }, &journey.MonkeyTally());
  monkey.Play(line.WordAs<double>(1), line.Get("mishaps", 0.0));
  for (const auto& [what, times] : monkey.Tally()) {
    fmt::print("{} {}\n", what, times);
    journey.MonkeyTally()[what] += times;
  }
  journey.MonkeyTemplates().insert(monkey.Templates().begin(), monkey.Templates().end());
}

// What the monkeys have seen in all, with the screens that were made and never shown to them.
void SumUpMonkeys(Journey& journey, const Outline&) {
  fmt::print("in all:\n");
  for (const auto& [what, times] : journey.MonkeyTally()) fmt::print("{} {}\n", what, times);
  std::vector<std::string> unseen;
  const std::optional<engine::AssetIndex> index = engine::AssetIndex::Read(engine::AssetCatalogue::DefaultFolder());
  for (const std::string& name : index ? index->Addresses("template") : std::vector<std::string>{}) {
    if (name.ends_with("Panel") && !journey.MonkeyTemplates().contains(name)) unseen.push_back(name);
  }
  fmt::print("never shown: {}\n", unseen.empty() ? "none" : Join(unseen, ", "));
}

void SufferMishap(Journey& journey, const Outline& line) {
  line.AllowOnly({"linger", "relapse"});
  const std::optional<Mishap::Kind> kind = Mishap::KindNamed(line.Word(1));
  if (!kind) throw Failure("expected cut, kill, silence or maintenance");
  Mishap mishap{*kind, line.Get("linger", 0.0)};
  if (line.Find("relapse")) mishap.relapseFrames = line.Get("relapse", 0);
  LiveThrough(mishap, journey.Run(), journey.Hand(), [&] { journey.Run().Step(); });
}

// `census anew` counts nothing, and makes the next count the one that those after it are compared with, as when the
// battles change their kind.
void TakeCensus(Journey& journey, const Outline& line) {
  Facts& first = journey.FirstCensus();
  if (line.Word(1) == "anew") return first.clear();
  Facts now = Census();
  // A timed offer brings the city its countdown, and takes it away when it ends: when the offers that the role holds
  // change, the count starts again, as the battles' journeys start it again for a new chapter's offer.
  const std::string offers = "timed offers held";
  now[offers] = static_cast<int64_t>(gifts::SpecialGiftManager::Instance().GetGiftDatas().size());
  if (const auto held = first.find(offers); held == first.end() || held->second != now.at(offers)) {
    first = now;
    return;
  }
  // A panel, and the first row of each of its lists, is made when it is first used, and stays.
  first.insert(now.begin(), now.end());
  // What has moved, such as a list's marker, is no leak.
  std::erase_if(first, [&](const auto& fact) { return !now.contains(fact.first); });
  // Nor is what has ended in its own time: the least count yet is the one to stay under, so
  // that an ending cannot hide a leak that comes after it.
  std::string leaks;
  for (auto& [name, least] : first) {
    const int64_t count = now.at(name);
    if (count > least) leaks += fmt::format("\n  {}: {} before, {} now", name, least, count);
    least = std::min(least, count);
  }
  if (!leaks.empty()) throw Failure("the census grew:" + leaks);
}

}  // namespace

void AddEnduranceCommands(Vocabulary& words) {
  words.commands["monkey"] = PlayMonkey;
  words.commands["monkey-tally"] = SumUpMonkeys;
  words.AddNumber("monkey-saw", [](Journey& journey, const std::string& what) {
    const auto found = journey.MonkeyTally().find(what);
    return found == journey.MonkeyTally().end() ? 0 : found->second;
  });
  words.commands["mishap"] = SufferMishap;
  words.commands["census"] = TakeCensus;
  words.commands["watch-leftovers"] = [](Journey& journey, const Outline&) {
    journey.LeftoversOfVisits().Begin(journey.SceneName());
  };
  words.AddNumber("leftovers",
                  [](Journey& journey, const std::string& kind) { return journey.LeftoversOfVisits().Count(kind); });
}

}  // namespace emberwick::drive
