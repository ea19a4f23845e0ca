#include <fmt/format.h>
#include <libsecret/secret.h>

#include "engine/base/console.h"
#include "engine/device/keyring.h"

namespace emberwick::engine {
namespace {

const SecretSchema* Schema() {
  static const SecretSchema schema{
      .name = "emberwick.Secret",
      .flags = SECRET_SCHEMA_NONE,
      .attributes = {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
  };
  return &schema;
}

// Logs and frees what went wrong, if anything did. The message never holds the secret.
bool Failed(GError*& error, std::string_view doing) {
  if (!error) return false;
  console::Error(fmt::format("the desktop keyring cannot {}: {}", doing, error->message));
  g_clear_error(&error);
  return true;
}

}  // namespace

std::unique_ptr<Keyring> DesktopKeyring::Connect(const std::filesystem::path& dataFolder) {
  GError* error = nullptr;
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
  if (!service) {
    console::Log(fmt::format("no desktop keyring, so passwords are sealed in the data folder ({})",
                             error ? error->message : "no service"));
    g_clear_error(&error);
    return nullptr;
  }
  // Later calls share this connection.
  g_object_unref(service);
  return std::make_unique<DesktopKeyring>(std::filesystem::absolute(dataFolder).lexically_normal().string());
}

std::optional<std::string> DesktopKeyring::Lookup(std::string_view name) {
  const std::string key(name);
  GError* error = nullptr;
  gchar* secret =
      secret_password_lookup_sync(Schema(), nullptr, &error, "folder", m_folder.c_str(), "name", key.c_str(), nullptr);
  if (Failed(error, "look up " + key) || !secret) return std::nullopt;
  std::string found(secret);
  secret_password_free(secret);
  return found;
}

bool DesktopKeyring::Store(std::string_view name, const std::string& secret) {
  const std::string key(name);
  const std::string label = fmt::format("Emberwick {} ({})", key, m_folder);
  GError* error = nullptr;
  secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error,
                             "folder", m_folder.c_str(), "name", key.c_str(), nullptr);
  return !Failed(error, "store " + key);
}

bool DesktopKeyring::Clear(std::string_view name) {
  const std::string key(name);
  GError* error = nullptr;
  secret_password_clear_sync(Schema(), nullptr, &error, "folder", m_folder.c_str(), "name", key.c_str(), nullptr);
  return !Failed(error, "clear " + key);
}

}  // namespace emberwick::engine
