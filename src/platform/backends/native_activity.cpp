/*
 * Keeps the current activity and the installed channel SDK client, one of each for the whole
 * process, in function-local statics, so that a call made during start-up from another file still
 * finds them constructed.
 */
#include "platform/backends/native_activity.h"

#include <stdexcept>

#include "platform/backends/channel_sdk.h"

namespace emberwick::platform {
namespace {

std::shared_ptr<NativeActivity>& CurrentActivity() {
  static std::shared_ptr<NativeActivity> activity;
  return activity;
}

std::shared_ptr<ChannelSdk>& InstalledClient() {
  static std::shared_ptr<ChannelSdk> client;
  return client;
}

}  // namespace

std::shared_ptr<NativeActivity> NativeActivity::Current() {
  if (!CurrentActivity()) throw std::runtime_error("the runtime has no current activity");
  return CurrentActivity();
}

void NativeActivity::SetCurrent(std::shared_ptr<NativeActivity> activity) { CurrentActivity() = std::move(activity); }

// Null until Install has set a client, where NativeActivity::Current throws instead.
std::shared_ptr<ChannelSdk> ChannelSdk::Client() { return InstalledClient(); }

void ChannelSdk::Install(std::shared_ptr<ChannelSdk> client) { InstalledClient() = std::move(client); }

}  // namespace emberwick::platform
