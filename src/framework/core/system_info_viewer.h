// A description of the device for the start-up log.
#pragma once

#include <string>

namespace emberwick::framework {

class SystemInfoViewer {
 public:
  // One "key": value line for each property, between braces. What identifies the device is redacted.
  static std::string GetInfo();
};

}  // namespace emberwick::framework
