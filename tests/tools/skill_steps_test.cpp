/*
 * Compiles short skill scripts, together with one table file, and compares the errors that the
 * skill steps report. Errors does the work for each test: it writes the sources, compiles tables
 * before skills, publishes, and then checks the published assets. Only errors that come after the
 * table step are returned.
 */
#include "content/skills/skill_steps.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "content/tables/table_steps.h"
#include "support/world_test.h"

namespace emberwick::content {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class SkillSteps : public WorldTest {
 protected:
  ~SkillSteps() override { fs::remove_all(m_folder); }

  std::vector<std::string> Errors(std::string_view skills, const std::string& rowFile = "buff.rows",
                                  std::string_view rows = "") {
    // A test may call this many times, so each call starts without the sources and output of the
    // one before.
    fs::remove_all(m_folder);
    fs::create_directories(m_folder / "in");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // build reads it.
    std::ofstream(m_folder / "in/a.skill") << skills;
    std::ofstream(m_folder / "in" / rowFile) << rows;

    ContentBuild build(m_folder / "in", m_folder / "out");
    CompileTableFiles(build);
    // This count marks where the skill errors begin, both for the test below and for the part of
    // the list that is returned.
    const size_t tableErrors = build.Errors().size();
    CompileSkills(build);
    build.Publish();
    // The checks load what was published, so they are left out when compiling the skills has
    // already added an error.
    if (build.Errors().size() == tableErrors) {
      // The world is shared by all calls in a test, so assets from an earlier call are dropped
      // before the new output is opened.
      world.Assets().Clear();
      world.Assets().Open(build.OutputFolder());
      CheckSkills(build);
      CheckSkillRows(build);
    }
    // The tables' own rules miss the rest of the game's rows.
    return {build.Errors().begin() + static_cast<ptrdiff_t>(tableErrors), build.Errors().end()};
  }

 private:
  // The process id keeps test processes that run at the same time out of each other's folder.
  fs::path m_folder = fs::temp_directory_path() / ("emberwick-skills-" + std::to_string(getpid()));
};

TEST_F(SkillSteps, AcceptLevelsParametersAndHarmlessCycles) {
  // The range 11..12 yields Skill_11 and Skill_12 with an execution each, as the rows expect.
  // Effects count from 1, so effect=2 is the add-status. Status 2 adds itself and is still
  // accepted, since it does not have the "stacks" that makes the same cycle endless in the next
  // test.
  EXPECT_THAT(Errors(R"(
skill 11..12 name=Cleave
  damage "{attack} * {level}"
  add-status 1 $share=0.5
  execution 0.5
    apply effect=2 at=0.4
skill 21 passive
  child 1 $share=2
status 1
  damage {attack}*$share
  add-status 2 instant
status 2
  add-status 2 instant)",
                     "hero_skill.rows",
                     "11 SkillType=1 Level=1 SkillConfig=Skill_11 ExecutionConfig=Execution_11\n"
                     "12 SkillType=1 Level=2 SkillConfig=Skill_12 ExecutionConfig=Execution_12"),
              testing::IsEmpty());
}

TEST_F(SkillSteps, RefuseWhatWouldSilentlyBreakPlay) {
  // Each script has one fault. The first clip starts at 0.5 in an execution of length 0.5, so the
  // end itself is already too late, and five levels sharing the fault give one error. In the
  // fourth, the parent sets $a but the status reads $b.
  const std::pair<const char*, const char*> cases[] = {
      {"skill 1..5\n execution 0.5\n  apply at=0.5", "a.skill:3: the clip starts at or after the end"},
      {"skill 1 passive\n damage 2*", "a.skill:1: Skill_1: the formula \"2*\" does not parse"},
      {"skill 1 passive\n cure {attack}", "has no value in the formula"},
      {"skill 1 passive\n child 2 $a=1\nstatus 2\n damage $b", "Status_2: the formula \"$b\" does not parse"},
      {"skill 1 passive name=A\nskill 2 passive name=A", "skills 1 and 2 are both named \"A\""},
      {"skill 1", "there is no execution \"Execution_1\""},
      {"skill 1\n execution 1\n  apply effect=1", "applies an effect that the skill lacks"},
      {"skill 1 passive\n add-status 9", "there is no status \"Status_9\""},
      {"skill 1 passive\n forbid move", "a.skill:2: forbid works only in a status"},
      {"skill 1 passive\n damage 1 crti", "unexpected word \"crti\""},
      {"skill 1 passive cooldwon=5", "cooldwon"},
      {"execution E 1\n item ForwardFly sphere=1", "needs speed="},
      {"execution E 1\n item SelectedPosition sphere=1 show=nothing", "there is no template \"nothing\""},
      {"status 1\nstatus 1", "a.skill:2: Status_1 is defined twice"},
      {"status 1\n child 1", "without end"},
      {"status 1 stacks\n add-status 1 instant", "without end"},
      {"status 1\n cure 1 when=HPLower value=0.5", "not a value for its condition"},
      {"status 1\n cure 1 when=HPLower value=5 if=Wet", "there is no check \"Wet\""},
  };
  for (const auto& [skills, error] : cases) EXPECT_THAT(Errors(skills), ElementsAre(HasSubstr(error))) << skills;
}

TEST_F(SkillSteps, RefuseAnAssetWhoseIdDiffersFromItsRow) {
  // The row is 11 but the asset it names was compiled for skill 12. The asset exists, so a check
  // for missing names would not notice.
  EXPECT_THAT(Errors("skill 12 passive", "hero_skill.rows",
                     "11 SkillType=1 Level=1 SkillConfig=Skill_12 ExecutionConfig=Execution_12"),
              ElementsAre(HasSubstr("row 11: Skill_12 has the id 12")));
  EXPECT_THAT(Errors("status 2", "buff.rows", "1 ResAsset=Status_2"),
              ElementsAre(HasSubstr("row 1: Status_2 has the id 2")));
}

}  // namespace
}  // namespace emberwick::content
