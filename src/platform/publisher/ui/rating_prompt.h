// The store's rating service as this desktop has it: its confirmation dialog on the game's kit, and in place of the
// store's own review page a line in the log. The choice is logged too, and a player who rated or declined is not
// asked again on this device.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/presentation/ui/ui_panel_base.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "platform/publisher/store_rating.h"

namespace emberwick::platform::publisher {

class StandInStoreRating : public StoreRating, public std::enable_shared_from_this<StandInStoreRating> {
 public:
  // The preference that keeps the final answer.
  static constexpr std::string_view kAnsweredKey = "store_rating_answered";

  void Configure(const StoreRatingSettings& settings) override { m_settings = settings; }
  void ShowReviewPrompt() override;
  // The player's answer; only while the dialog asks.
  void Choose(RatingChoice choice);

  const std::optional<StoreRatingSettings>& Settings() const { return m_settings; }
  // The service whose dialog stands open, for the dialog's view.
  static std::shared_ptr<StandInStoreRating> Asking() { return s_asking.lock(); }

 protected:
  // The dialog on the kit. A change of scene may take it away unanswered; it is then asked anew at the next prompt.
  virtual void OpenDialog();
  virtual void CloseDialog();
  virtual bool DialogShows() const;

 private:
  void OpenStoreReview() const;

  std::optional<StoreRatingSettings> m_settings;
  bool m_asking = false;
  static inline std::weak_ptr<StandInStoreRating> s_asking;
};

class UIRatingPromptPanelView : public framework::UIPanelView {
 protected:
  void OnInit() override;
  void OnShow() override;
};

class UIRatingPromptPanel : public framework::UIPanelBase<UIRatingPromptPanelView> {
 public:
  UIRatingPromptPanel() : UIPanelBase("UIRatingPromptPanel") {}
};

}  // namespace emberwick::platform::publisher
