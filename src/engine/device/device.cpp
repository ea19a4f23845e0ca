#include "engine/device/device.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "engine/base/clock.h"
#include "engine/base/console.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

namespace emberwick::engine {
namespace {

constexpr int kSecondsPerHour = 3600;

std::unique_ptr<Device> current;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// "zh_TW.UTF-8" gives "zh-TW".
std::string CultureOfEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = Environment(variable);
    if (locale.empty()) continue;
    std::string name = ReplaceAll(locale.substr(0, locale.find_first_of(".@")), "_", "-");
    if (name != "C" && name != "POSIX") return name;
    break;
  }
  return "en-US";
}

}  // namespace

Device& Device::Current() { return current ? *current : Open({}); }

Device& Device::Open(std::filesystem::path dataFolder, std::unique_ptr<Keyring> keyring) {
  Close();
  current = std::make_unique<Device>(std::move(dataFolder), std::move(keyring));
  return *current;
}

void Device::Close() { current.reset(); }

std::filesystem::path Device::DefaultDataFolder(std::string_view application) {
  const std::filesystem::path dataHome = Environment("XDG_DATA_HOME");
  if (dataHome.is_absolute()) return dataHome / application;
  return std::filesystem::path(Environment("HOME")) / ".local" / "share" / application;
}

int Device::StandardTimeZone() {
  if (Clock::Main().IsStepped()) return Clock::Main().UtcOffsetSeconds() / kSecondsPerHour;
  tzset();
  return static_cast<int>(-timezone / kSecondsPerHour);
}

Device::Device(std::filesystem::path dataFolder, std::unique_ptr<Keyring> keyring)
    : m_dataFolder(std::move(dataFolder)),
      m_preferences(m_dataFolder.empty() ? m_dataFolder : m_dataFolder / "preferences.json"),
      m_secrets(m_dataFolder, std::move(keyring)),
      m_cultureName(CultureOfEnvironment()) {}

std::string Device::DeviceId() {
  const std::filesystem::path file = m_dataFolder / "device-id";
  if (m_deviceId.empty() && !m_dataFolder.empty()) m_deviceId = Trim(files::Read(file).value_or(""));
  if (!m_deviceId.empty()) return m_deviceId;

  m_deviceId = fmt::format("{:016x}{:016x}", Random().Next(), Random().Next());
  if (!m_dataFolder.empty()) {
    console::Guard("cannot save the device id",
                   [&] { files::WriteAtomically(file, m_deviceId, files::Access::OwnerOnly); });
  }
  return m_deviceId;
}

}  // namespace emberwick::engine
