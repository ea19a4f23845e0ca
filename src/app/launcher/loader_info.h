// The launcher's settings, published for the code that starts after it.
#pragma once

#include <cstdint>
#include <string>

namespace emberwick::app {

enum class EServerIp { ReleaseAndPublish, SpecifiedIp, ShangWu, NeiWang };
enum class EResServerType { REL, SW, DEV };

struct LoaderInfo {
  static LoaderInfo& Current() {
    static LoaderInfo info;
    return info;
  }

  // Where the version file and the web pages are, as the start of a URL.
  std::string WebHost() const {
    const bool isPublic = ServerIP == EServerIp::SpecifiedIp || ServerIP == EServerIp::ShangWu;
    return "http://" + (isPublic ? m_publicVersionHost : m_lanVersionHost) + ":" + std::to_string(m_versionPort);
  }
  // The notice service's base address: the setting, or the web host's own notices while it is empty.
  std::string NoticeURL() const { return m_noticeURL.empty() ? WebHost() + "/tallowin/" : m_noticeURL; }

  bool ShowLog = false;
  bool ShowWarn = false;
  bool ShowError = true;
  bool isCheckVersion = false;
  EServerIp ServerIP = EServerIp::ReleaseAndPublish;
  std::string m_loginIp;  // the host of the account server and of the router service
  uint16_t m_loginPort = 50001;
  uint16_t m_routerPort = 30300;  // overridden when the game runs its own server on free ports
  std::string m_publicVersionHost = "127.0.0.1";
  std::string m_lanVersionHost = "127.0.0.1";
  uint16_t m_versionPort = 8089;
  std::string m_noticeURL;  // scheme, host and "/tallowin/"; empty: the web host's
  EResServerType ResServerType = EResServerType::REL;
  std::string CrashReportAppId;
  int MainChannelID = 0;
};

}  // namespace emberwick::app
