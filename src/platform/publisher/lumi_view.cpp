/*
 * Holds the view root's resolution check and the parts of its privacy and rating prompts that need
 * more than a note. A delayed prompt runs from ShowReview through the ReviewAt routine to Review,
 * which counts it and hands over to Lumi.
 */
#include "platform/publisher/lumi_view.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/console.h"
#include "platform/publisher/lumi.h"

namespace emberwick::platform::publisher {

namespace {

// 1366 by 768 is listed although its ratio is not exactly 16:9, so a computed ratio could not
// replace the table.
constexpr std::array<std::pair<int, int>, 12> resolution16to9{{{4096, 2304},
                                                               {3840, 2160},
                                                               {3200, 1800},
                                                               {2880, 1620},
                                                               {2560, 1440},
                                                               {2048, 1152},
                                                               {1920, 1080},
                                                               {1600, 900},
                                                               {1366, 768},
                                                               {1280, 720},
                                                               {1024, 576},
                                                               {960, 540}}};

}  // namespace

bool LumiView::IsResolution16to9(int width, int height) {
  // Both sides must match one entry: 1920 by 1080 passes, 1080 by 1920 does not.
  return std::ranges::find(resolution16to9, std::pair{width, height}) != resolution16to9.end();
}

void LumiView::ShowPrivacy() {
  console::Log("显示隐私政策");
  Note("privacy");
}

// Real time, so that a stall or a slowed game does not hold the prompt back.
void LumiView::ShowReview(double delaySeconds) {
  // The due time is fixed at the call: a delay of 30 at real time 100 prompts at the first check
  // from 130 on.
  if (delaySeconds > 0) StartRoutine(ReviewAt(Clock::Main().RealTime() + delaySeconds));
}

engine::Routine LumiView::ReviewAt(double due) {
  co_yield engine::wait::Until([due] { return Clock::Main().RealTime() >= due; });
  Review();
}

void LumiView::Review() {
  Note("review");
  Lumi::Instance().ShowInAppReview();
}

}  // namespace emberwick::platform::publisher
