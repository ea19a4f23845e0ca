/*
 * Words the two key errors from a container's name and the key, as in "A map holds the key 7
 * twice".
 */
#include "config/table.h"

#include <fmt/core.h>

namespace emberwick::config {

DuplicateKeyError::DuplicateKeyError(std::string_view container, int key)
    : std::runtime_error(fmt::format("{} holds the key {} twice", container, key)) {}

KeyNotFoundError::KeyNotFoundError(std::string_view container, int key)
    : std::out_of_range(fmt::format("{} has no row {}", container, key)) {}

}  // namespace emberwick::config
