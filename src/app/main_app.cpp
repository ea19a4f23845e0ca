/*
 * Starts the game and then drives it. Entrance creates the singleton, OnCreated sets up what needs
 * no waiting, and StartAsync does the rest once the configuration has loaded, ending with the
 * first game state and the client scene. From then on OnFrame updates the managers one after
 * another, while OnFixedStep steps the message loopback. OnDestroyed saves the local data and
 * takes down the master entity.
 */
#include "app/main_app.h"

#include "app/application.h"
#include "app/login/login_mgr.h"
#include "app/registries.h"
#include "app/scenes/scene_logic.h"
#include "app/states/game_states.h"
#include "battle/level/scene_fight_manager.h"
#include "config/configure_manager.h"
#include "engine/device/device.h"
#include "framework/core/entity/master_entity.h"
#include "framework/core/log/klog.h"
#include "framework/core/system_info_viewer.h"
#include "framework/core/threading/action_list.h"
#include "framework/core/time/time_info.h"
#include "framework/core/time/time_task.h"
#include "framework/core/time/timer_component.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/camera/camera_mgr.h"
#include "framework/presentation/save/locally_save_data.h"
#include "framework/presentation/text/device_localization.h"
#include "game/net/client_scene.h"
#include "game/net/net_mgr.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/role/role_player_manager.h"
#include "game/tips/tips_system_manager.h"
#include "platform/sdk/sdk_manager.h"
#include "protocol/legacy/test_records.pb.h"
#include "protocol/little_endian.h"
#include "protocol/loopback/message_bridge.h"
#include "protocol/loopback/message_processer.h"

namespace emberwick::app {

using namespace framework;

namespace {

constexpr int kClientZone = 1;

// One part of the main loop that fails must not starve those after it.
template <class Manager>
void Advance(Manager& manager) {
  console::Guard("main loop", [&] { manager.Update(); });
}

}  // namespace

// The list is only tested for being empty; its modules are not read here. With an empty one
// MainApp is not created, so none of the start-up below happens.
void GameApp::Entrance(const std::vector<const GameModule*>& objects) {
  if (objects.empty()) return console::Error("AppMain Init Error");
  MainApp::Instance();
}

// Defaulted here, like the destructor, because the header only forward-declares ClientScene, which
// m_clientScene owns.
MainApp::MainApp() = default;

MainApp::~MainApp() = default;

void MainApp::OnCreated() {
  PersistentSingleton::OnCreated();
  // Installed before the first KLog call below.
  Logger::Instance().SetILog(std::make_unique<EngineLogger>());
  KLog::SetLogLevel(Logger::kWarningLevel);
  KLog::Info(SystemInfoViewer::GetInfo());
  LoginMgr::Instance().Init();
  // Lends a pointer, so the gate must outlive its use by the game layer.
  game::LendSceneGate(&SceneLogic::Gate());
  game::NetMgr::Instance().Init();
  // OnFrame dereferences MasterEntity::Instance(), so this must come before the first frame.
  MasterEntity::Create();
  Entity::EnableLog = false;
}

// The task is dropped, not awaited: nothing here waits for the start-up, and StartAsync has to
// report its own failures.
void MainApp::OnStarted() { StartAsync(); }

// An exception from the time zone down to the configuration ends the start-up through
// Application::Fail with its text; no music, state or client scene follows. What comes after the
// try block is not covered by it.
GameTask<> MainApp::StartAsync() {
  try {
    ClientTimeInfo::Instance().SetTimeZone(engine::Device::StandardTimeZone());
    ReloadLocalization();
    platform::KSDKManager::Instance().Init();
    co_await config::ConfigureManager::Init();
  } catch (const std::exception& error) {
    co_return Application::Fail(error.what());
  }
  // The music is requested in the callback handed to Init, so it is the audio manager that decides
  // when it starts.
  AudioManager::Instance().Init({this, [] { AudioManager::Instance().PlayMusic("SFX_MainBG"); }});
  KLog::Info("ColorSpace {0}", "Gamma");
  GameStateMachine::Instance().NextState<GS_Init>();
  m_clientScene = MakeOwned<game::ClientScene>(kClientZone, "Game", GamePushHandlers());
}

// The order matters: a manager sees this frame's results from those above it, but last frame's
// from those below.
void MainApp::OnFrame() {
  // Calls Guard directly, since Advance can only run an Update that takes no argument.
  console::Guard("game state", [this] { GameStateMachine::Instance().Update(m_gsData); });
  Advance(TimeTaskManager::Instance());
  Advance(TimeInfo::Instance());
  Advance(game::TipsSystemManager::Instance());
  Advance(TimerComponent::Instance());
  Advance(*MasterEntity::Instance());
  Advance(CameraMgr::Instance());
  Advance(battle::SceneFightManager::Instance());
  Advance(game::RolePlayerManager::Instance());
  Advance(ActionList::Instance());
  Advance(game::RedDotManager::Instance());
  Advance(ClientTimeInfo::Instance());
  Advance(ClientTimerComponent::Instance());
}

void MainApp::OnFixedStep() {
  protocol::MessageBridge::Instance().FixedUpdate();
  protocol::MessageProcesser::Instance().Update();
}

void MainApp::OnDestroyed() {
  LocallySaveData::Instance().Save();
  MasterEntity::Destroy();
}

// Bytes 0-1 hold the length and bytes 2-3 the message type, both little-endian: 0A 00 05 00 reads
// as length 10, type 5. The record follows. A frame that is too short or does not parse leaves the
// previous description in place.
void MainApp::OnRecive(std::string_view data) {
  constexpr size_t kHeaderSize = 4;
  legacy::gs2c_role_info role;
  // The size is tested first because substr throws when its start lies past the end.
  if (data.size() < kHeaderSize || !role.ParseFromString(std::string(data.substr(kHeaderSize)))) return;
  m_recivedMessage = Format("dataLength:{0} msgTypeId:{1} roleInfo name:{2} id:{3} level:{4} ",
                            protocol::ReadLittleEndian<uint16_t>(data), protocol::ReadLittleEndian<uint16_t>(data, 2),
                            role.rolename(), role.roleid(), role.level());
}

}  // namespace emberwick::app
