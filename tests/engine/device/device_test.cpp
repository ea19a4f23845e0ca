#include "engine/device/device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/console.h"
#include "engine/base/files.h"

namespace emberwick::engine {
namespace {

namespace fs = std::filesystem;

class DeviceTest : public testing::Test {
 protected:
  DeviceTest() {
    Device device(folder.Path());
    device.Prefs().SetString("colour", "琥珀");
    device.Secrets().Set("word", "hush");
    id = device.DeviceId();
  }

  files::TemporaryFolder folder;
  console::Capture capture;
  std::string id;
};

TEST_F(DeviceTest, EverythingIsThereInTheNextRunAndTheKeyIsPrivate) {
  Device device(folder.Path());
  EXPECT_EQ(device.Prefs().GetString("colour"), "琥珀");
  EXPECT_EQ(device.Secrets().Get("word"), "hush");
  EXPECT_EQ(device.DeviceId(), id);
  EXPECT_NE(Device({}).DeviceId(), id);
  EXPECT_EQ(fs::status(folder.Path() / "secrets.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_THAT(capture.Errors(), testing::IsEmpty());
}

TEST_F(DeviceTest, DamagedFilesAreReportedAndKeptAside) {
  std::string sealed = *files::Read(folder.Path() / "secrets.sealed");
  sealed.back() ^= 1;
  files::Write(folder.Path() / "secrets.sealed", sealed);
  files::Write(folder.Path() / "preferences.json", "{\"colour\":");

  Device device(folder.Path());
  EXPECT_FALSE(device.Prefs().HasKey("colour"));
  EXPECT_FALSE(device.Secrets().Get("word"));
  EXPECT_TRUE(device.Secrets().Set("word", "anew"));
  EXPECT_EQ(files::Read(folder.Path() / "secrets.sealed.damaged"), sealed);
  EXPECT_TRUE(fs::exists(folder.Path() / "preferences.json.damaged"));
  EXPECT_THAT(capture.Errors(), testing::SizeIs(2));
}

TEST_F(DeviceTest, AFailedCommitIsReportedAndTriedAgain) {
  files::Write(folder.Path() / "blocked", "");
  Preferences preferences(folder.Path() / "blocked" / "preferences.json");
  preferences.SetString("a", "1");
  EXPECT_FALSE(preferences.Commit());
  fs::remove(folder.Path() / "blocked");
  EXPECT_TRUE(preferences.Commit());
  EXPECT_EQ(Preferences(folder.Path() / "blocked" / "preferences.json").GetString("a"), "1");
}

}  // namespace
}  // namespace emberwick::engine
