/*
 * Checks that preferences, secrets and the device's id last from one run to the next, where a run
 * is a Device built over a folder and then destroyed. The fixture's constructor plays the first
 * run, without a keyring, so its tests begin with a sealed secret already on disk. They then open
 * the folder again with damaged files, with a keyring that accepts or refuses, or with no keyring
 * service to reach. Errors written to the console are captured, and their number is part of what
 * is expected.
 */
#include "engine/device/device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/console.h"
#include "engine/base/files.h"

namespace emberwick::engine {
namespace {

namespace fs = std::filesystem;

// A keyring in memory that outlives each run, and can be made to refuse.
struct KeyringContents {
  TextMap items;
  bool isRefusing = false;
  int stores = 0;
};

class MemoryKeyring : public Keyring {
 public:
  explicit MemoryKeyring(KeyringContents& contents) : m_contents(contents) {}

  std::optional<std::string> Lookup(std::string_view name) override {
    const auto found = m_contents.items.find(name);
    return found == m_contents.items.end() ? std::nullopt : std::optional(found->second);
  }
  bool Store(std::string_view name, const std::string& secret) override {
    // Counted before the refusal is looked at, so this tells how often a store was tried, not how
    // often it succeeded.
    ++m_contents.stores;
    if (m_contents.isRefusing) console::Error("the keyring is locked");
    if (!m_contents.isRefusing) m_contents.items[std::string(name)] = secret;
    return !m_contents.isRefusing;
  }
  bool Clear(std::string_view name) override { return m_contents.items.erase(std::string(name)) > 0; }

 private:
  // Held by reference, so the contents must outlive the keyring; the fixture's member does, as a
  // test's local devices are destroyed before it.
  KeyringContents& m_contents;
};

class DeviceTest : public testing::Test {
 protected:
  DeviceTest() {
    // This device is gone by the end of the constructor, and nothing here commits by hand, so the
    // tests also rely on the values being saved without being asked.
    Device device(folder.Path());
    device.Prefs().SetString("colour", "琥珀");
    device.Secrets().Set("word", "hush");
    id = device.DeviceId();
  }

  // Each call makes a new keyring over the same contents, as a later run would meet the same
  // service again.
  std::unique_ptr<Keyring> Keyring() { return std::make_unique<MemoryKeyring>(keyring); }
  bool IsSealedOnDisk() const {
    // Either file counts, so expecting false demands that both the sealed secrets and their key
    // are gone.
    return fs::exists(folder.Path() / "secrets.sealed") || fs::exists(folder.Path() / "secrets.key");
  }

  files::TemporaryFolder folder;
  console::Capture capture;
  std::string id;
  KeyringContents keyring;
};

TEST_F(DeviceTest, EverythingIsThereInTheNextRunAndTheKeyIsPrivate) {
  Device device(folder.Path());
  EXPECT_EQ(device.Prefs().GetString("colour"), "琥珀");
  EXPECT_EQ(device.Secrets().Get("word"), "hush");
  EXPECT_EQ(device.DeviceId(), id);
  // Another device on the same machine has another id, so the id belongs to the folder's contents
  // and not to the machine.
  EXPECT_NE(Device({}).DeviceId(), id);
  // Compared for equality, so any right given to the group or to others fails the test too.
  EXPECT_EQ(fs::status(folder.Path() / "secrets.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_THAT(capture.Errors(), testing::IsEmpty());
}

TEST_F(DeviceTest, DamagedFilesAreReportedAndKeptAside) {
  std::string sealed = *files::Read(folder.Path() / "secrets.sealed");
  // A single flipped bit in the last byte must be enough for the whole file to be refused.
  sealed.back() ^= 1;
  files::Write(folder.Path() / "secrets.sealed", sealed);
  files::Write(folder.Path() / "preferences.json", "{\"colour\":");

  Device device(folder.Path());
  EXPECT_FALSE(device.Prefs().HasKey("colour"));
  EXPECT_FALSE(device.Secrets().Get("word"));
  EXPECT_TRUE(device.Secrets().Set("word", "anew"));
  // Looked at after the new secret was set: the bytes kept aside must still be the damaged ones,
  // not the newly sealed ones.
  EXPECT_EQ(files::Read(folder.Path() / "secrets.sealed.damaged"), sealed);
  EXPECT_TRUE(fs::exists(folder.Path() / "preferences.json.damaged"));
  EXPECT_THAT(capture.Errors(), testing::SizeIs(2));
}

TEST_F(DeviceTest, AKeyringTakesOverTheSealedSecretsAndTheFileGoes) {
  {
    Device device(folder.Path(), Keyring());
    EXPECT_TRUE(device.Secrets().UsesKeyring());
    EXPECT_EQ(device.Secrets().Get("word"), "hush");
    EXPECT_FALSE(IsSealedOnDisk());
    EXPECT_TRUE(device.Secrets().Set("other", "quiet"));
    EXPECT_TRUE(device.Secrets().Set("other", "quiet"));
    EXPECT_TRUE(device.Secrets().Remove("word"));
  }
  EXPECT_EQ(keyring.items, (TextMap{{"other", "quiet"}}));
  // One store takes over word and one sets other. Setting other again to the value it already has
  // must not reach the keyring.
  EXPECT_EQ(keyring.stores, 2);

  Device device(folder.Path(), Keyring());
  EXPECT_EQ(device.Secrets().Get("other"), "quiet");
  // A removed secret must not come back in the next run, as it could if a sealed copy had been
  // left behind.
  EXPECT_FALSE(device.Secrets().Get("word"));
  EXPECT_FALSE(IsSealedOnDisk());
  EXPECT_THAT(capture.Errors(), testing::IsEmpty());
}

TEST_F(DeviceTest, WhatAKeyringRefusesStaysSealed) {
  keyring.isRefusing = true;
  {
    Device device(folder.Path(), Keyring());
    EXPECT_EQ(device.Secrets().Get("word"), "hush");
    EXPECT_FALSE(device.Secrets().Set("word", "anew"));
  }
  // One error comes from trying to hand over word, the other from trying to set it anew.
  EXPECT_THAT(capture.Errors(), testing::SizeIs(2));
  EXPECT_THAT(keyring.items, testing::IsEmpty());
  EXPECT_EQ(Device(folder.Path()).Secrets().Get("word"), "hush");
}

TEST_F(DeviceTest, WithoutAKeyringServiceTheSecretsStaySealed) {
  // A session bus that is not there, as on a machine without a desktop.
  const char* const realBus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // The text is copied because setenv may invalidate the pointer that getenv returned. An empty
  // optional keeps a variable that was not set apart from one that was set to nothing.
  const std::optional<std::string> saved = realBus ? std::optional<std::string>(realBus) : std::nullopt;
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder.Path() / "no-bus").string()).c_str(), 1);
  Device device(folder.Path(), DesktopKeyring::Connect(folder.Path()));
  // Put back as soon as the device is built, so that later tests in this process see the real bus.
  saved ? setenv("DBUS_SESSION_BUS_ADDRESS", saved->c_str(), 1) : unsetenv("DBUS_SESSION_BUS_ADDRESS");
  EXPECT_FALSE(device.Secrets().UsesKeyring());
  EXPECT_EQ(device.Secrets().Get("word"), "hush");
  EXPECT_TRUE(IsSealedOnDisk());
  EXPECT_THAT(capture.Errors(), testing::IsEmpty());
}

// Against a real keyring service, which the script beside this file starts for the test alone.
TEST(DesktopKeyring, KeepsTheSecretsOfEachFolderApartAndOutOfIt) {
  if (!std::getenv("EMBERWICK_TEST_KEYRING")) GTEST_SKIP() << "wants a keyring of its own: see throwaway-keyring";
  console::Capture capture;
  files::TemporaryFolder one, two;
  {
    Device device(one.Path(), DesktopKeyring::Connect(one.Path()));
    ASSERT_TRUE(device.Secrets().UsesKeyring());
    EXPECT_TRUE(device.Secrets().Set("word", "琥珀 hush"));
    EXPECT_TRUE(device.Secrets().Set("other", "quiet"));
    EXPECT_TRUE(device.Secrets().Remove("other"));
  }
  // Neither sealed secrets nor a key may have been written, even for a moment's keeping, once a
  // keyring holds them.
  EXPECT_TRUE(fs::is_empty(one.Path()));
  Device device(one.Path(), DesktopKeyring::Connect(one.Path()));
  EXPECT_EQ(device.Secrets().Get("word"), "琥珀 hush");
  EXPECT_FALSE(device.Secrets().Get("other"));
  EXPECT_FALSE(Device(two.Path(), DesktopKeyring::Connect(two.Path())).Secrets().Get("word"));
  EXPECT_THAT(capture.Errors(), testing::IsEmpty());
}

TEST_F(DeviceTest, AFailedCommitIsReportedAndTriedAgain) {
  // A plain file stands where the folder should be, so nothing can be written beneath it.
  files::Write(folder.Path() / "blocked", "");
  Preferences preferences(folder.Path() / "blocked" / "preferences.json");
  preferences.SetString("a", "1");
  EXPECT_FALSE(preferences.Commit());
  fs::remove(folder.Path() / "blocked");
  // Nothing was set since the failure, so the failed commit must have kept its changes as still to
  // be written. The missing folder has to be made as well.
  EXPECT_TRUE(preferences.Commit());
  EXPECT_EQ(Preferences(folder.Path() / "blocked" / "preferences.json").GetString("a"), "1");
}

}  // namespace
}  // namespace emberwick::engine
