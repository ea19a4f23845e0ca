#include <fmt/format.h>
#include <libsecret/secret.h>

#include "engine/base/console.h"
#include "engine/base/shared_library.h"
#include "engine/device/keyring.h"

namespace emberwick::engine {
namespace {

// The keyring's client, opened when the game connects to the keyring rather than with the program. Its dependencies
// bring the object system's own functions, which are found through it.
struct Secret : LibraryTable<Secret> {
  SharedLibrary library{"libsecret-1.so.0"};
  EMBERWICK_LIBRARY_FUNCTION(serviceGet, secret_service_get_sync);
  EMBERWICK_LIBRARY_FUNCTION(lookup, secret_password_lookup_sync);
  EMBERWICK_LIBRARY_FUNCTION(store, secret_password_store_sync);
  EMBERWICK_LIBRARY_FUNCTION(clear, secret_password_clear_sync);
  EMBERWICK_LIBRARY_FUNCTION(passwordFree, secret_password_free);
  EMBERWICK_LIBRARY_FUNCTION(clearError, g_clear_error);
  EMBERWICK_LIBRARY_FUNCTION(unref, g_object_unref);
};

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
  Secret::Get().clearError(&error);
  return true;
}

}  // namespace

std::unique_ptr<Keyring> DesktopKeyring::Connect(const std::filesystem::path& dataFolder) {
  const Secret& secret = Secret::Get();
  if (!secret.library.IsOpen()) {
    console::Log("no desktop keyring, so passwords are sealed in the data folder (" + secret.library.Error() + ")");
    return nullptr;
  }
  GError* error = nullptr;
  SecretService* service = secret.serviceGet(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
  if (!service) {
    console::Log(fmt::format("no desktop keyring, so passwords are sealed in the data folder ({})",
                             error ? error->message : "no service"));
    secret.clearError(&error);
    return nullptr;
  }
  // Later calls share this connection.
  secret.unref(service);
  return std::make_unique<DesktopKeyring>(std::filesystem::absolute(dataFolder).lexically_normal().string());
}

std::optional<std::string> DesktopKeyring::Lookup(std::string_view name) {
  const std::string key(name);
  GError* error = nullptr;
  gchar* secret =
      Secret::Get().lookup(Schema(), nullptr, &error, "folder", m_folder.c_str(), "name", key.c_str(), nullptr);
  if (Failed(error, "look up " + key) || !secret) return std::nullopt;
  std::string found(secret);
  Secret::Get().passwordFree(secret);
  return found;
}

bool DesktopKeyring::Store(std::string_view name, const std::string& secret) {
  const std::string key(name);
  const std::string label = fmt::format("Emberwick {} ({})", key, m_folder);
  GError* error = nullptr;
  Secret::Get().store(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error, "folder",
                      m_folder.c_str(), "name", key.c_str(), nullptr);
  return !Failed(error, "store " + key);
}

bool DesktopKeyring::Clear(std::string_view name) {
  const std::string key(name);
  GError* error = nullptr;
  Secret::Get().clear(Schema(), nullptr, &error, "folder", m_folder.c_str(), "name", key.c_str(), nullptr);
  return !Failed(error, "clear " + key);
}

}  // namespace emberwick::engine
