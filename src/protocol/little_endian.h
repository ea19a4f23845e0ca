// The byte order of both frame headers.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

namespace emberwick::protocol {

template <std::unsigned_integral T>
void AppendLittleEndian(std::string& bytes, T value) {
  for (size_t i = 0; i < sizeof(T); ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// Into the first sizeof(T) bytes at `bytes`.
template <std::unsigned_integral T>
void WriteLittleEndian(char* bytes, T value) {
  for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<char>(value >> (8 * i));
}

// The caller has made sure that the bytes are there.
template <std::unsigned_integral T>
T ReadLittleEndian(std::string_view bytes, size_t offset = 0) {
  T value = 0;
  for (size_t i = 0; i < sizeof(T); ++i) {
    value |= static_cast<T>(T{static_cast<unsigned char>(bytes[offset + i])} << (8 * i));
  }
  return value;
}

}  // namespace emberwick::protocol
