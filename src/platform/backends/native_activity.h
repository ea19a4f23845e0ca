// The app's own Android activity, as the native back-ends call it: a method by name, with typed values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace emberwick::platform {

using NativeValue = std::variant<std::string, int32_t, int64_t>;
using NativeArgs = std::vector<NativeValue>;

class NativeActivity {
 public:
  virtual ~NativeActivity() = default;

  // The activity in front. Throws when the runtime has none, as when the app was not started by its player activity.
  static std::shared_ptr<NativeActivity> Current();
  static void SetCurrent(std::shared_ptr<NativeActivity> activity);

  // Throws when the activity has no such method or the method throws.
  virtual void Call(std::string_view method, const NativeArgs& args) = 0;
};

}  // namespace emberwick::platform
