// Password hashes and unguessable keys.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "simserver/server_context.h"

namespace emberwick::simserver {

// A fresh salt and the hash, in one string.
std::string HashPassword(std::string_view password, PasswordStrength strength);
bool VerifyPassword(const std::string& stored, std::string_view password);

// A positive number from the system's entropy, never from the game's seeded source.
int64_t NewSecretKey();

}  // namespace emberwick::simserver
