#include "simserver/account/secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace emberwick::simserver {
namespace {

void StartSodium() {
  if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
}

}  // namespace

std::string HashPassword(std::string_view password, PasswordStrength strength) {
  StartSodium();
  const bool quick = strength == PasswordStrength::ForTests;
  char stored[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(stored, password.data(), password.size(),
                        quick ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        quick ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("not enough memory to hash a password");
  }
  return stored;
}

bool VerifyPassword(const std::string& stored, std::string_view password) {
  StartSodium();
  return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

int64_t NewSecretKey() {
  StartSodium();
  uint64_t bits = 0;
  randombytes_buf(&bits, sizeof bits);
  return static_cast<int64_t>(bits >> 1) | 1;
}

}  // namespace emberwick::simserver
