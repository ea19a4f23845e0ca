// What the game knows of the device that it runs on, and what it keeps there.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/device/preferences.h"
#include "engine/device/protected_store.h"

namespace emberwick::engine {

class Device {
 public:
  // The open device. Until Open is called it has no folder and stores nothing, so tests leave no trace.
  static Device& Current();
  // Commits and closes the current device, and opens the one whose data lies in `dataFolder`. Its secrets go to
  // `keyring` when there is one.
  static Device& Open(std::filesystem::path dataFolder, std::unique_ptr<Keyring> keyring = nullptr);
  static void Close();

  // `application`'s folder under the user's XDG data folder.
  static std::filesystem::path DefaultDataFolder(std::string_view application);
  // Whole hours east of UTC, without daylight saving.
  static int StandardTimeZone();

  explicit Device(std::filesystem::path dataFolder, std::unique_ptr<Keyring> keyring = nullptr);

  const std::filesystem::path& DataFolder() const { return m_dataFolder; }
  Preferences& Prefs() { return m_preferences; }
  ProtectedStore& Secrets() { return m_secrets; }

  // Such as "en-US" or "zh-TW"; taken from the environment.
  const std::string& CultureName() const { return m_cultureName; }
  void SetCultureName(std::string name) { m_cultureName = std::move(name); }

  // 32 hexadecimal digits, drawn at random once for each data folder. They tell nothing about the hardware.
  std::string DeviceId();

 private:
  std::filesystem::path m_dataFolder;
  Preferences m_preferences;
  ProtectedStore m_secrets;
  std::string m_cultureName;
  std::string m_deviceId;
};

}  // namespace emberwick::engine
