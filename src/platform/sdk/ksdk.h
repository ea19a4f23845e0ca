// The base of every SDK back-end, with the helpers that back-ends use for their own web calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/object.h"
#include "platform/sdk/sdk_records.h"

namespace emberwick::platform {

// Written in development builds only, and with any token in the text masked.
void DevelopmentLog(std::string_view text);

class KSDK : public Object {
 public:
  using Form = std::vector<std::pair<std::string, std::string>>;
  using TextCallback = std::function<void(const std::string&)>;

  void Init();
  void ReInit() { OnReInit(); }
  void UnInit();
  bool IsInit() const { return m_isInit; }

  // Seconds since 1970-01-01 08:00 on the local clock: Unix time, on a device in UTC+8.
  static int32_t Tick2TimeStamp();
  // "a=1&b=2". Nothing is escaped: each value is escaped once, by its caller, with Escape.
  static std::string MakePostData(const Form& args);
  // Percent-encoding of the UTF-8 bytes, all but letters, digits and "-._~", so that a value stays one value in a
  // query or a form.
  static std::string Escape(std::string_view value);
  // 32 lower-case hexadecimal digits.
  static std::string GetMD5(std::string_view myString);

  // Both hold the frame until they are done. Whatever fails, `succCall` included, is reported to `failCall`. Plain
  // HTTP goes to this machine only; anywhere else takes HTTPS, whose certificate is verified.
  static void HttpGet(const std::string& url, const TextCallback& succCall, const TextCallback& failCall);
  static void HttpPost(const std::string& url, const std::string& postDataStr, const TextCallback& succCall,
                       const TextCallback& failCall);

  PlatformInfo platInfo;

 protected:
  virtual void OnReInit() {}
  virtual void OnInit() {}
  virtual void OnUnInit() {}

 private:
  bool m_isInit = false;
};

}  // namespace emberwick::platform
