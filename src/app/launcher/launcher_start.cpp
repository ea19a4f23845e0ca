/*
 * Turns the start scene's settings into a running launcher chain. The settings are read through
 * Describe, published to LoaderInfo::Current() on creation, and then read from there by the steps.
 * OnStarted puts the machine on its first step, and each frame updates the current step before the
 * resource manager.
 */
#include "app/launcher/launcher_start.h"

#include "app/launcher/launcher_steps.h"
#include "engine/net/http_transfer.h"
#include "engine/scene/fields.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/save/locally_save_data.h"
#include "framework/presentation/scene/coroutine_manager.h"

namespace emberwick::app {

// The unnamed argument only selects the overload by enum type. These spellings are data, so
// renaming one affects the settings that use it.
EnumNames<EServerIp> NamesOf(EServerIp) {
  return {{"ReleaseAndPublish", EServerIp::ReleaseAndPublish},
          {"SpecifiedIp", EServerIp::SpecifiedIp},
          {"ShangWu", EServerIp::ShangWu},
          {"NeiWang", EServerIp::NeiWang}};
}

EnumNames<EResServerType> NamesOf(EResServerType) {
  return {{"REL", EResServerType::REL}, {"SW", EResServerType::SW}, {"DEV", EResServerType::DEV}};
}

void LauncherStart::Describe(engine::Fields& fields) {
  fields.Add("isCheckVersion", m_settings.isCheckVersion);
  fields.Add("ServerIP", m_settings.ServerIP);
  fields.Add("loginIp", m_settings.m_loginIp);
  fields.Add("loginPort", m_settings.m_loginPort);
  fields.Add("publicVersionHost", m_settings.m_publicVersionHost);
  fields.Add("lanVersionHost", m_settings.m_lanVersionHost);
  fields.Add("noticeURL", m_settings.m_noticeURL);
  fields.Add("ResServerType", m_settings.ResServerType);
  fields.Add("CrashReportAppId", m_settings.CrashReportAppId);
  fields.Add("MainChannelID", m_settings.MainChannelID);
}

void LauncherStart::OnCreated() {
  framework::LocallySaveData::Instance().Load();
  GetNode()->MakePersistent();
  framework::CoroutineManager::Init();
  framework::ResourceMgr::Instance().Init();
  // This copies the whole record and replaces anything set in it earlier, so an override such as
  // Application::UseServer has to come afterwards; Application::Start calls it after loading the
  // scene.
  LoaderInfo::Current() = m_settings;
}

void LauncherStart::OnStarted() {
  // The version check is the first exchange, a few frames on.
  engine::HttpTransfer::OpenClientAhead();
  m_machine.NextState<InitLocalization>();
}

void LauncherStart::OnFrame() {
  m_machine.Update(m_data);
  framework::ResourceMgr::Instance().Update();
}

}  // namespace emberwick::app
