// Random play, mishaps, and the search for leaks.
#include "drive/commands/vocabulary.h"
#include "drive/facts.h"
#include "drive/mishap.h"
#include "drive/monkey.h"

namespace emberwick::drive {
namespace {

void PlayMonkey(Journey& journey, const Outline& line) {
  line.AllowOnly({"mishaps"});
  Monkey monkey(journey.Run(), journey.Hand(), [&](const std::string& name) { journey.Shoot(name); });
  monkey.Play(line.WordAs<double>(1), line.Get("mishaps", 0.0));
  for (const auto& [what, times] : monkey.Tally()) fmt::print("{} {}\n", what, times);
}

void SufferMishap(Journey& journey, const Outline& line) {
  line.AllowOnly({"linger", "relapse"});
  const std::optional<Mishap::Kind> kind = Mishap::KindNamed(line.Word(1));
  if (!kind) throw Failure("expected cut, kill, silence or maintenance");
  Mishap mishap{*kind, line.Get("linger", 0.0)};
  if (line.Find("relapse")) mishap.relapseFrames = line.Get("relapse", 0);
  LiveThrough(mishap, journey.Run(), journey.Hand(), [&] { journey.Run().Step(); });
}

void TakeCensus(Journey& journey, const Outline&) {
  const Facts now = Census();
  Facts& first = journey.FirstCensus();
  // A panel, and the first row of each of its lists, is made when it is first used, and stays.
  first.insert(now.begin(), now.end());
  // What has moved, such as a list's marker, is no leak.
  std::erase_if(first, [&](const auto& fact) { return !now.contains(fact.first); });
  if (const std::string leaks = Changes(first, now); !leaks.empty()) throw Failure("the census differs:" + leaks);
}

}  // namespace

void AddEnduranceCommands(Vocabulary& words) {
  words.commands["monkey"] = PlayMonkey;
  words.commands["mishap"] = SufferMishap;
  words.commands["census"] = TakeCensus;
  words.commands["watch-leftovers"] = [](Journey& journey, const Outline&) {
    journey.LeftoversOfVisits().Begin(journey.SceneName());
  };
  words.AddNumber("leftovers",
                  [](Journey& journey, const std::string& kind) { return journey.LeftoversOfVisits().Count(kind); });
}

}  // namespace emberwick::drive
