// The store's rating service as the publisher SDK uses it: configured with the store ids and the texts of its
// confirmation dialog, then asked to prompt. A device without one has none installed.
#pragma once

#include <string>

namespace emberwick::platform::publisher {

struct StoreRatingSettings {
  std::string appStoreId;   // the iOS build's
  std::string playStoreId;  // the Android build's
  // Whether the player is asked first; without the dialog the store's own review opens at once.
  bool showDialog = true;
  std::string title;
  std::string description;
  std::string okButton;
  std::string cancelButton;
  std::string remindLaterButton;
  bool showRemindLaterButton = true;
  // The publisher asks for no wait before the first prompt or between prompts, in hours or in launches alike: a
  // prompt comes whenever it is asked for, as long as prompting is on.
  bool promptingEnabled = true;
};

// The player's answer to the confirmation dialog.
enum class RatingChoice { Rate, Decline, RemindLater };

class StoreRating {
 public:
  virtual ~StoreRating() = default;
  // Replaces an earlier configuration.
  virtual void Configure(const StoreRatingSettings& settings) = 0;
  // Asks the player now, or does nothing when the service's own rules say no.
  virtual void ShowReviewPrompt() = 0;
};

}  // namespace emberwick::platform::publisher
