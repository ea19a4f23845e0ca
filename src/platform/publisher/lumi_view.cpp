#include "platform/publisher/lumi_view.h"

#include "engine/base/console.h"

namespace emberwick::platform::publisher {

void LumiView::ShowPrivacy() {
  console::Log("显示隐私政策");
  Note("privacy");
}

// The review prompt is the store's; without one, only that it was due is noted.
void LumiView::ShowReview(double delaySeconds) {
  if (delaySeconds > 0) Note("review");
}

}  // namespace emberwick::platform::publisher
