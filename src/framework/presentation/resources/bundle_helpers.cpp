/*
 * Packs and unpacks data as gzip, computes CRC-64 and MD5 digests, swaps the halves of bytes, and
 * compares dotted version numbers. Compress and Decompress only open a zlib stream; Pump runs and
 * closes it for both. The functions work on their arguments alone, except GetResVersionLocalPath,
 * which reads the BundleDefine paths and looks at the disk.
 */
#include "framework/presentation/resources/bundle_helpers.h"

#define ZLIB_CONST
#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/base/console.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "framework/presentation/resources/bundle_define.h"

namespace emberwick::framework {
namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip wrapper in place of its own: 16
// + 15 = 31.
constexpr int kGzipWindowBits = 16 + MAX_WBITS;
constexpr int kMemoryLevel = 8;
constexpr size_t kChunkSize = 1024;
constexpr size_t kMaxVersionParts = 3;

// Entry n is the CRC of the single byte n, worked out at compile time, so GetCRC64 needs one
// lookup per unit instead of eight shifts.
constexpr auto kCrcTable = [] {
  constexpr uint64_t kReflectedPolynomial = 0x95AC9329AC4BC9B5;
  std::array<uint64_t, 256> table{};
  for (uint64_t byte = 0; byte < table.size(); ++byte) {
    uint64_t crc = byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? kReflectedPolynomial : 0);
    table[byte] = crc;
  }
  return table;
}();

// Runs a stream that has just been opened to its end, and closes it.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int (*close)(z_streamp)) {
  // Closes the stream on each way out, including the throw below.
  const std::unique_ptr<z_stream, int (*)(z_streamp)> closer(&stream, close);
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = input.size();
  std::string output;
  std::array<char, kChunkSize> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    // The whole input is offered at once; Z_FINISH follows when none of it is left, which for
    // empty input is the very first step.
    status = step(&stream, stream.avail_in == 0 ? Z_FINISH : Z_NO_FLUSH);
    // A buffer error with a full chunk only means that the output needs another round. With room
    // left in the chunk, the input has ended too early, and that counts as damage.
    const bool wantsMoreRoom = status == Z_BUF_ERROR && stream.avail_out == 0;
    if (status != Z_OK && status != Z_STREAM_END && !wantsMoreRoom) throw std::runtime_error("damaged gzip stream");
    // Only the part that was written is kept: with 24 bytes of the chunk still free, 1000 are
    // appended.
    output.append(chunk.data(), chunk.size() - stream.avail_out);
  }
  return output;
}

bool SwapHalves(std::string* bytes, int size, std::string_view missingMessage, std::string_view shortMessage) {
  if (!bytes) {
    console::Log(missingMessage);
    return false;
  }
  // A size of zero or below passes this check, changes nothing and returns true.
  if (std::ssize(*bytes) < size) {
    console::Log(Format(shortMessage, bytes->size(), size));
    return false;
  }
  for (int i = 0; i < size; ++i) {
    // Unsigned, so that the right shift brings in zeros: 0x3A becomes 0xA3. A second swap gives
    // 0x3A again, which is why encrypting and decrypting share this function.
    const auto byte = static_cast<unsigned char>((*bytes)[i]);
    (*bytes)[i] = static_cast<char>(byte << 4 | byte >> 4);
  }
  return true;
}

// Empty when it is not a version.
std::vector<int64_t> VersionParts(std::string_view version) {
  std::vector<int64_t> parts;
  for (const std::string& text : Split(version, BundleHelpers::kSplitChar)) {
    const auto part = ParseNumber<int64_t>(text);
    if (!part || parts.size() == kMaxVersionParts) return {};
    parts.push_back(*part);
  }
  return parts;
}

}  // namespace

uint64_t CRC64::GetCRC64(std::string_view msg) {
  uint64_t crc = 0;
  // The mask keeps the table index within 255, and it makes units that differ only above the low
  // seven bits count as equal: U+00C1 adds the same as "A", 0x41.
  const auto add = [&crc](char32_t unit) { crc = kCrcTable[(unit & 0x7F) ^ (crc & 0xFF)] ^ crc >> 8; };
  for (const char32_t character : DecodeUtf8(msg)) {
    // A surrogate pair's low bits are those of the character's upper and lower halves.
    if (character > 0xFFFF) add((character - 0x10000) >> 10);
    // U+1F600 adds 0x3D and then 0x00, just as its halves D83D and DE00 would.
    add(character);
  }
  return crc;
}

uint64_t CRC64::GetCRC64I(std::string_view msg) { return GetCRC64(ToLower(msg)); }

std::string BundleHelpers::Compress(std::string_view inputBytes) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
  return Pump(stream, inputBytes, deflate, deflateEnd);
}

std::string BundleHelpers::Decompress(std::string_view inputBytes) {
  // Without this, inflate would have nothing to read and Pump would throw.
  if (inputBytes.empty()) return {};
  z_stream stream{};
  inflateInit2(&stream, kGzipWindowBits);
  return Pump(stream, inputBytes, inflate, inflateEnd);
}

bool BundleHelpers::DoEncryptData(std::string* bytes, int size) {
  return SwapHalves(bytes, size, "加密数据为空", "加密数据长度不足.{0} < {1}");
}

bool BundleHelpers::DoDecryptData(std::string* bytes, int size) {
  return SwapHalves(bytes, size, "解密数据为空", "解密数据长度不足.{0} < {1}");
}

// Takes the file's contents, not its name.
std::string BundleHelpers::GetMD5FromFile(std::string_view data) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  // Two digits per byte keep leading zeros, so 0x0A prints as "0a" and the result has 32
  // characters.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

int BundleHelpers::CompareResVersion(std::string_view curVer, std::string_view otherVer) {
  if (curVer.empty() || otherVer.empty()) return -1;
  const std::vector<int64_t> current = VersionParts(curVer);
  const std::vector<int64_t> other = VersionParts(otherVer);
  // Differing part counts give 0, so "1.2" and "1.2.0" are not ranked. An unreadable version has
  // no parts and also ends here.
  if (current.size() != other.size() || current == other) return 0;
  // Parts compare as numbers from the left, so 1.10.0 is newer than 1.9.0, which a comparison of
  // text would reverse.
  return current < other ? 1 : -1;
}

std::string BundleHelpers::GetResVersionLocalPath() {
  const BundleDefine& paths = BundleDefine::Instance();
  const std::string file = "/" + std::string(BundleDefine::kResVersionFile);
  // Looked up afresh on each call, so a version file downloaded meanwhile is picked up. The
  // shipped path is returned without a check that it exists.
  const bool isDownloaded = std::filesystem::exists(paths.PersistentBundelPath + file);
  return (isDownloaded ? paths.PersistentBundelPath : paths.StreamAssetsForWWWPath) + file;
}

}  // namespace emberwick::framework
