#include "platform/publisher/ui/rating_prompt.h"

#include <utility>

#include "engine/base/console.h"
#include "engine/device/device.h"
#include "engine/ui/text/text.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::platform::publisher {
namespace {

std::string_view NameOf(RatingChoice choice) {
  switch (choice) {
    case RatingChoice::Rate: return "rate";
    case RatingChoice::Decline: return "decline";
    case RatingChoice::RemindLater: return "remind later";
  }
  return "";
}

bool HasAnswered() { return engine::Device::Current().Prefs().GetString(StandInStoreRating::kAnsweredKey) == "1"; }

}  // namespace

void StandInStoreRating::ShowReviewPrompt() {
  if (!m_settings || !m_settings->promptingEnabled || HasAnswered() || (m_asking && DialogShows())) return;
  if (!m_settings->showDialog) return OpenStoreReview();
  m_asking = true;
  s_asking = weak_from_this();
  OpenDialog();
}

void StandInStoreRating::Choose(RatingChoice choice) {
  if (!std::exchange(m_asking, false)) return;
  s_asking.reset();
  CloseDialog();
  console::Log("Store rating: the player chose " + std::string(NameOf(choice)));
  if (choice == RatingChoice::RemindLater) return;
  engine::Device::Current().Prefs().SetString(kAnsweredKey, "1");
  if (choice == RatingChoice::Rate) OpenStoreReview();
}

void StandInStoreRating::OpenDialog() { framework::UIMgr::Instance().ShowPanel<UIRatingPromptPanel>(); }

void StandInStoreRating::CloseDialog() {
  if (DialogShows()) framework::UIMgr::Instance().HidePanel<UIRatingPromptPanel>();
}

bool StandInStoreRating::DialogShows() const {
  const auto* panel = framework::UIMgr::Instance().FindPanel<UIRatingPromptPanel>();
  return panel && panel->IsShow();
}

// The desktop has no store: the review that the store would take is only logged.
void StandInStoreRating::OpenStoreReview() const {
  console::Log("Store rating: the store's review of " + m_settings->playStoreId);
}

void UIRatingPromptPanelView::OnInit() {
  const auto answer = [this](std::string_view button, RatingChoice choice) {
    AddUIButtonOnClick(GetObject(button), {this, [choice] {
                                             if (const auto rating = StandInStoreRating::Asking()) {
                                               rating->Choose(choice);
                                             }
                                           }});
  };
  answer("RatingOkBtn", RatingChoice::Rate);
  answer("RatingLaterBtn", RatingChoice::RemindLater);
  answer("RatingCancelBtn", RatingChoice::Decline);
}

void UIRatingPromptPanelView::OnShow() {
  const auto rating = StandInStoreRating::Asking();
  if (!rating || !rating->Settings()) return;
  const StoreRatingSettings& settings = *rating->Settings();
  SetText(GetObject<engine::Text>("RatingTitle"), settings.title);
  SetText(GetObject<engine::Text>("RatingText"), settings.description);
  SetText(GetObject<engine::Text>("RatingOkLabel"), settings.okButton);
  SetText(GetObject<engine::Text>("RatingLaterLabel"), settings.remindLaterButton);
  SetText(GetObject<engine::Text>("RatingCancelLabel"), settings.cancelButton);
  SetActive(GetObject("RatingLaterBtn"), settings.showRemindLaterButton);
}

}  // namespace emberwick::platform::publisher
