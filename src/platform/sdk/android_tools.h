// The game's bridge to its Java helper class on Android. In test mode it loads no class and answers by itself.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/singleton.h"

namespace emberwick::platform {

// What an Android port provides. Results come back as text.
class JavaBridge {
 public:
  virtual ~JavaBridge() = default;
  virtual std::string CallStatic(std::string_view javaClass, std::string_view method,
                                 std::optional<std::string_view> argument) = 0;
  virtual void CallStaticWithActivity(std::string_view javaClass, std::string_view method) = 0;
};

class AndroidTools : public framework::Singleton<AndroidTools> {
 public:
  // Outside test mode it needs the bridge.
  void Init(bool isTest, std::unique_ptr<JavaBridge> java = nullptr);
  bool IsTest() const { return !m_java; }

  void RegisterBatteryReceiver() { Call("RegisterBatteryChanged"); }
  void UnRegisterBatteryReceiver() { Call("UnRegisterBatteryChanaged"); }
  int GetBatteryPerent();
  std::string GetVersionName();
  int64_t GetInnerSpace();
  std::string GetPackageName();
  void InstallApk(std::string_view path) { Call("InstallApk", path); }

 private:
  std::string Call(std::string_view method, std::optional<std::string_view> argument = std::nullopt);

  std::unique_ptr<JavaBridge> m_java;
};

}  // namespace emberwick::platform
