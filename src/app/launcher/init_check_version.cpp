/*
 * Fetches the version record from the web host, compares it with the application's own version and
 * decides whether the launcher may go on. Request runs as a coroutine started by Enter, and its
 * result reaches the state machine only through Succeed, which the next Update acts on. A failed
 * fetch, an unreadable record or a forced update ends in a dialog whose confirmation quits.
 */
#include <nlohmann/json.hpp>

#include "app/launcher/launcher_steps.h"
#include "app/launcher/loader_info.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/net/network.h"
#include "engine/scene/world.h"
#include "framework/core/text/localization_manager.h"
#include "framework/core/text/localize_key.h"
#include "game/hints/launcher_hint.h"

namespace emberwick::app {
namespace {

std::string VersionUrl() {
  // The ticks keep any cache from answering.
  return fmt::format("{}/emberwick/version.json?{}", LoaderInfo::Current().WebHost(), Clock::Main().LocalTicks());
}

void ShowDialog(const std::string& content, Delegate<> onConfirm) {
  game::LauncherHintCtrl::Instance().OpenUI().SetHint(
      content, framework::Localize(framework::LocalizeKey::COMMON_ID_CONFIRM), std::move(onConfirm));
}

void ShowDeadEnd(const std::string& content) {
  ShowDialog(content, Delegate<>::Unowned([] { engine::World::Current().RequestQuit(); }));
}

}  // namespace

std::optional<InitCheckVersion::VersionJsonData> InitCheckVersion::VersionJsonData::Parse(std::string_view text) {
  try {
    auto json = nlohmann::json::parse(text);
    // The library's value() falls back to its default only for an absent key and throws on a null
    // one, so a null Content is erased first: {"VersionCode": 2, "Content": null} gives 2, an
    // empty text and 0.
    if (json.contains("Content") && json["Content"].is_null()) json.erase("Content");
    return VersionJsonData{json.value("VersionCode", 0), json.value("Content", ""), json.value("ForceUpdate", 0)};
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

void InitCheckVersion::Enter(InitStatesData& data) {
  data.ShowText("ui_launcher_check_version");
  Request();
}

GameTask<> InitCheckVersion::Request() {
  const engine::HttpRequest request{VersionUrl()};
  const engine::HttpResponse response = co_await engine::Network::Instance().Fetch(request);
  if (!response.Succeeded()) co_return ShowDeadEnd(response.error);

  const auto remote = VersionJsonData::Parse(response.body);
  if (!remote) co_return ShowDeadEnd(framework::Localize("ui_launcher_bad_version_file"));

  const int32_t localVersion = ParseNumber<int32_t>(kAppVersion).value_or(0);
  // With kAppVersion "1", a remote VersionCode of 2 leads to the offer, while 1, or 0 from a
  // record without the key, passes straight on.
  if (localVersion < remote->VersionCode) co_return OfferUpdate(*remote);
  Succeed();
}

void InitCheckVersion::OfferUpdate(const VersionJsonData& version) {
  if (version.ForceUpdate > 0) return ShowDeadEnd(version.Content);
  // An optional update does not hold the player back: confirming closes the dialog and continues
  // with the present version.
  ShowDialog(version.Content, {this, [this] {
                                 game::LauncherHintCtrl::Instance().CloseUI();
                                 Succeed();
                               }});
}

}  // namespace emberwick::app
