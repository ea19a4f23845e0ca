#include "platform/sdk/android_tools.h"

#include <stdexcept>

#include "engine/base/application.h"
#include "engine/base/text.h"
#include "framework/core/log/klog.h"

namespace emberwick::platform {
namespace {

using framework::KLog;

constexpr std::string_view kHelperClass = "com.halvern.korvane.Helper";
constexpr int kFullBattery = 100;

}  // namespace

void AndroidTools::Init(bool isTest, std::unique_ptr<JavaBridge> java) {
  if (!isTest && !java) throw std::invalid_argument("AndroidTools needs a Java bridge outside test mode");
  m_java = isTest ? nullptr : std::move(java);
  if (isTest) return;
  m_java->CallStaticWithActivity(kHelperClass, "SetContext");
  RegisterBatteryReceiver();
}

int AndroidTools::GetBatteryPerent() { return ParseNumber<int>(Call("getBatteryPercent")).value_or(kFullBattery); }

std::string AndroidTools::GetVersionName() {
  if (IsTest()) return std::string(application::kVersion);
  std::string version = Call("GetVersionName");
  KLog::Info("GetVersionName : " + version);
  return version;
}

int64_t AndroidTools::GetInnerSpace() {
  const int64_t bytes = ParseNumber<int64_t>(Call("GetInnerSpace")).value_or(0);
  KLog::Info("GetInnerSpace : {0}", bytes);
  return bytes;
}

std::string AndroidTools::GetPackageName() {
  std::string name = Call("GetPackageName");
  KLog::Info("GetPackageName : " + name);
  return name;
}

std::string AndroidTools::Call(std::string_view method, std::optional<std::string_view> argument) {
  return m_java ? m_java->CallStatic(kHelperClass, method, argument) : std::string();
}

}  // namespace emberwick::platform
