// Packing, digests and version comparison for asset bundles. Bytes travel in std::string.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace emberwick::framework {

// CRC-64 (reflected Jones polynomial) over the low seven bits of each UTF-16 unit of a text.
struct CRC64 {
  static uint64_t GetCRC64(std::string_view msg);
  // Ignores the case of A to Z.
  static uint64_t GetCRC64I(std::string_view msg);
};

struct BundleHelpers {
  static constexpr char kSplitChar = '.';

  // Gzip. Decompress gives nothing for no input, and throws std::runtime_error for a damaged stream.
  static std::string Compress(std::string_view inputBytes);
  static std::string Decompress(std::string_view inputBytes);

  // A record as gzipped JSON, and back.
  template <class T>
  static std::string SerializeBytes(const T* value) {
    return value ? Compress(nlohmann::json(*value).dump()) : std::string();
  }
  template <class T>
  static std::optional<T> DeserializeBytes(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    return nlohmann::json::parse(Decompress(bytes)).get<T>();
  }

  // Swap the halves of the first `size` bytes. This hides a bundle from a glance and protects nothing.
  static bool DoEncryptData(std::string* bytes, int size);
  static bool DoDecryptData(std::string* bytes, int size);
  static std::string CompressData(std::string data) { return data; }
  static std::string CryptData(std::string data) { return data; }

  static std::string GetMD5FromFile(std::string_view data);
  static uint64_t GetCRC64(std::string_view data) { return CRC64::GetCRC64(data); }

  // 1 when `otherVer` is newer; -1 when it is older or either is empty; 0 when they are equal or cannot be compared.
  static int CompareResVersion(std::string_view curVer, std::string_view otherVer);
  static bool CheckValidateVersion(std::string_view version) { return !version.empty(); }
  // The downloaded version file if there is one, else the one that was shipped.
  static std::string GetResVersionLocalPath();
};

}  // namespace emberwick::framework
