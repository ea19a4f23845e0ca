#include "engine/device/protected_store.h"

#include <sodium.h>

#include <stdexcept>

#include "engine/base/console.h"
#include "engine/base/files.h"

namespace emberwick::engine {
namespace {

constexpr char kKeyFile[] = "secrets.key";
constexpr char kSealedFile[] = "secrets.sealed";
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  randombytes_buf(bytes.data(), count);
  return bytes;
}

// A fresh nonce, then the authenticated cipher text.
std::string Seal(std::string plain, std::string key) {
  std::string sealed = RandomBytes(kNonceSize);
  sealed.resize(kOverhead + plain.size());
  crypto_secretbox_easy(Bytes(sealed) + kNonceSize, Bytes(plain), plain.size(), Bytes(sealed), Bytes(key));
  return sealed;
}

std::optional<TextMap> Unseal(std::string sealed, std::string key) {
  if (key.empty() || sealed.size() < kOverhead) return std::nullopt;
  std::string plain(sealed.size() - kOverhead, '\0');
  const int failed = crypto_secretbox_open_easy(Bytes(plain), Bytes(sealed) + kNonceSize, sealed.size() - kNonceSize,
                                                Bytes(sealed), Bytes(key));
  return failed ? std::nullopt : DecodeTextMap(plain);
}

}  // namespace

ProtectedStore::ProtectedStore(std::filesystem::path folder, std::unique_ptr<Keyring> keyring)
    : m_folder(std::move(folder)), m_keyring(std::move(keyring)) {
  if (m_folder.empty()) return;
  if (sodium_init() < 0) throw std::runtime_error("cannot start the cipher library");
  m_key = files::Read(m_folder / kKeyFile).value_or("");
  if (m_key.size() != crypto_secretbox_KEYBYTES) m_key.clear();

  if (const auto sealed = files::Read(m_folder / kSealedFile)) {
    if (auto secrets = Unseal(*sealed, m_key)) {
      m_secrets = std::move(*secrets);
    } else {
      SetAsideDamaged(m_folder / kSealedFile);
    }
  }
  if (!m_keyring) return;
  for (const auto& [name, secret] : TextMap(m_secrets)) MoveToKeyring(name, secret);
  m_unsaved |= m_secrets.empty();
  Write();
}

std::optional<std::string> ProtectedStore::Get(std::string_view name) const {
  if (m_keyring) {
    auto kept = m_kept.find(name);
    if (kept == m_kept.end()) kept = m_kept.emplace(std::string(name), m_keyring->Lookup(name)).first;
    if (kept->second) return kept->second;
  }
  // With a keyring, all that is left here is what it would not take.
  const auto found = m_secrets.find(name);
  return found == m_secrets.end() ? std::nullopt : std::optional(found->second);
}

bool ProtectedStore::Set(std::string_view name, std::string secret) {
  if (Get(name) == secret) return Write();
  if (m_keyring) return MoveToKeyring(std::string(name), secret) && Write();
  m_unsaved = true;
  m_secrets[std::string(name)] = std::move(secret);
  return Write();
}

bool ProtectedStore::Remove(std::string_view name) {
  if (m_keyring) {
    Get(name);
    std::optional<std::string>& kept = m_kept.find(name)->second;
    if (kept && !m_keyring->Clear(name)) return false;
    kept.reset();
  }
  m_unsaved |= m_secrets.erase(std::string(name)) > 0;
  return Write();
}

bool ProtectedStore::MoveToKeyring(const std::string& name, const std::string& secret) {
  if (!m_keyring->Store(name, secret)) return false;
  m_kept[name] = secret;
  m_unsaved |= m_secrets.erase(name) > 0;
  return true;
}

bool ProtectedStore::Write() {
  if (!m_unsaved || m_folder.empty()) return true;
  m_unsaved = !console::Guard("cannot save the protected store", [this] {
    if (m_keyring && m_secrets.empty()) {
      std::filesystem::remove(m_folder / kSealedFile);
      std::filesystem::remove(m_folder / kKeyFile);
      m_key.clear();
      return;
    }
    if (m_key.empty()) {
      std::string key = RandomBytes(crypto_secretbox_KEYBYTES);
      files::WriteAtomically(m_folder / kKeyFile, key, files::Access::OwnerOnly);
      m_key = std::move(key);
    }
    files::WriteAtomically(m_folder / kSealedFile, Seal(EncodeTextMap(m_secrets), m_key), files::Access::OwnerOnly);
  });
  return !m_unsaved;
}

}  // namespace emberwick::engine
