// A keyring outside the data folder that keeps secrets by name, such as the desktop's.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace emberwick::engine {

class Keyring {
 public:
  virtual ~Keyring() = default;

  // None when it holds nothing under the name, and after an error line when it could not be asked.
  virtual std::optional<std::string> Lookup(std::string_view name) = 0;
  // Both are false, after an error line, when the keyring refused.
  virtual bool Store(std::string_view name, const std::string& secret) = 0;
  virtual bool Clear(std::string_view name) = 0;
};

// The desktop session's keyring. Its items name the data folder, so that each folder keeps secrets of its own.
class DesktopKeyring : public Keyring {
 public:
  // None, with a log line, when no keyring service runs in the session.
  static std::unique_ptr<Keyring> Connect(const std::filesystem::path& dataFolder);

  explicit DesktopKeyring(std::string folder) : m_folder(std::move(folder)) {}

  std::optional<std::string> Lookup(std::string_view name) override;
  bool Store(std::string_view name, const std::string& secret) override;
  bool Clear(std::string_view name) override;

 private:
  std::string m_folder;
};

}  // namespace emberwick::engine
