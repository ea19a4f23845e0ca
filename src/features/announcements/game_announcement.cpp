/*
 * Fetches the announcement in a coroutine, parses it and opens the panel. Both requests start the
 * same Fetch; the entry one is guarded by IsAlreadyEntry. Fetch replaces ContentData on success
 * and opens the panel afterwards, because the panel reads its texts from there. A failure is
 * logged by kind and shown as a tip.
 */
#include "features/announcements/game_announcement.h"

#include <fmt/format.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/net/network.h"
#include "features/announcements/ui/ui_announcement_panel.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/scene/coroutine_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/net/web_services.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::announcements {
namespace {

// The kinds of a failed fetch, as the error log names them.
constexpr char kConnectionError[] = "ConnectionError";
constexpr char kProtocolError[] = "ProtocolError";
constexpr char kDataProcessingError[] = "DataProcessingError";

// A member of another type, such as a number for the title, reads as empty too, so a type mismatch
// never makes get throw.
std::string Member(const nlohmann::json& json, const char* name) {
  const auto found = json.find(name);
  return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void ShowPanel() { framework::UIMgr::Instance().ShowPanel<UIAnnouncementPanel>(); }

}  // namespace

std::optional<GameAnnouncementData> GameAnnouncementData::Parse(std::string_view text) {
  // With false for exceptions, bad text gives a discarded value instead of a throw. An array
  // parses but is turned away below as well.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  return GameAnnouncementData{Member(json, "Title"), Member(json, "Content"), Member(json, "Time")};
}

void GameAnnouncement::OnInit() {
  ContentData = {};
  NoticeURL = game::WebServices::Current().noticeUrl;
}

std::string GameAnnouncement::ContentUrl() const {
  const auto language = static_cast<int>(framework::LocalizationManager::Instance().CureentLanguage());
  // With language 2 and ticks 123, the default noticeText gives NoticeURL followed by
  // notice_2.json?t=123.
  return fmt::format("{0}{1}_{2}.json?t={3}", NoticeURL, noticeText, language, Clock::Main().LocalTicks());
}

void GameAnnouncement::RequestEntryContent() {
  if (IsAlreadyEntry) return;
  framework::CoroutineManager::StartCoroutine(Fetch());
  IsAlreadyEntry = true;
}

void GameAnnouncement::RequestContent() { framework::CoroutineManager::StartCoroutine(Fetch()); }

engine::Routine GameAnnouncement::Fetch() {
  // The task is shared so that the wait's predicate and this routine look at the same one.
  auto download = std::make_shared<GameTask<engine::HttpResponse>>(
      engine::Network::Instance().Fetch(engine::HttpRequest{ContentUrl()}));
  co_yield engine::wait::Until([download] { return download->IsDone(); });
  const engine::HttpResponse response = download->Result();
  // A download that is no JSON takes the path of a failed one: the last announcement stays and no panel opens.
  const std::optional<GameAnnouncementData> data =
      response.Succeeded() ? GameAnnouncementData::Parse(response.body) : std::nullopt;
  if (!data) {
    // A failed response with status 0 is a ConnectionError, one with 404 a ProtocolError, and a
    // body that does not parse a DataProcessingError.
    const char* kind =
        !response.Succeeded() ? (response.status == 0 ? kConnectionError : kProtocolError) : kDataProcessingError;
    framework::KLog::Error(fmt::format("GameAnnouncement {}: {}", kind, response.error));
    co_return game::ShowTipText("GameAnnouncement Data Error");
  }
  ContentData = *data;
  if (ContentData.Content.empty()) co_yield engine::wait::NextFrame();
  ShowPanel();
}

}  // namespace emberwick::announcements
