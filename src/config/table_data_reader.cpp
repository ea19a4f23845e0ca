#include "config/table_data_reader.h"

#include <algorithm>
#include <bit>

namespace emberwick::config {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// What may follow the first byte of a UTF-8 sequence. The second byte's range rules out overlong forms, surrogates
// and code points past U+10FFFF.
struct Utf8Form {
  std::size_t length = 0;
  std::uint8_t secondMin = 0x80;
  std::uint8_t secondMax = 0xBF;
};

Utf8Form FormOf(std::uint8_t lead) {
  if (lead < 0x80) return {1};
  if (lead < 0xC2 || lead > 0xF4) return {};
  if (lead < 0xE0) return {2};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead < 0xF0) return {3};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {4};
}

std::string RepairUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const Utf8Form form = FormOf(static_cast<std::uint8_t>(bytes[0]));
    std::size_t sound = 1;
    for (; sound < std::min(form.length, bytes.size()); ++sound) {
      const auto next = static_cast<std::uint8_t>(bytes[sound]);
      const Utf8Form range = sound == 1 ? form : Utf8Form{};
      if (next < range.secondMin || next > range.secondMax) break;
    }
    text += sound == form.length ? bytes.substr(0, sound) : kReplacementCharacter;
    bytes.remove_prefix(sound);
  }
  return text;
}

}  // namespace

std::uint8_t TableDataReader::ReadByte() { return static_cast<std::uint8_t>(Take(1)[0]); }

// In every compact form, the head byte's leading ones count the bytes that follow it.
std::int16_t TableDataReader::ReadShort() {
  const int ones = std::countl_one(Peek());
  if (ones == 8) return static_cast<std::int16_t>(TakeCompact(2, 0));
  if (ones > 1) throw TableFormatError();
  return static_cast<std::int16_t>(TakeCompact(ones, 0x7Fu >> ones));
}

int TableDataReader::ReadInt() {
  const int ones = std::countl_one(Peek());
  return static_cast<int>(ones >= 4 ? TakeCompact(4, 0) : TakeCompact(ones, 0x7Fu >> ones));
}

std::int64_t TableDataReader::ReadLong() {
  const int ones = std::countl_one(Peek());
  return static_cast<std::int64_t>(TakeCompact(ones, 0x7Fu >> ones));
}

float TableDataReader::ReadFloat() { return std::bit_cast<float>(static_cast<std::uint32_t>(TakeLittleEndian(4))); }

double TableDataReader::ReadDouble() { return std::bit_cast<double>(TakeLittleEndian(8)); }

std::string TableDataReader::ReadString() {
  const int length = ReadSize();
  return length < 1 ? std::string() : RepairUtf8(Take(static_cast<std::size_t>(length)));
}

// Braces evaluate left to right.
Vec2 TableDataReader::ReadVector2() { return Vec2{ReadFloat(), ReadFloat()}; }

Vec3 TableDataReader::ReadVector3() { return Vec3{ReadFloat(), ReadFloat(), ReadFloat()}; }

std::size_t TableDataReader::ReadCount() {
  const int count = ReadSize();
  if (count < 0) throw TableFormatError();
  return std::min(static_cast<std::size_t>(count), Remaining());
}

std::uint8_t TableDataReader::Peek() const {
  if (m_unread.empty()) throw TableFormatError();
  return static_cast<std::uint8_t>(m_unread[0]);
}

std::string_view TableDataReader::Take(std::size_t count) {
  if (count > m_unread.size()) throw TableFormatError();
  const std::string_view taken = m_unread.substr(0, count);
  m_unread.remove_prefix(count);
  return taken;
}

std::uint64_t TableDataReader::TakeCompact(int payloadBytes, unsigned headMask) {
  const std::string_view form = Take(1 + static_cast<std::size_t>(payloadBytes));
  std::uint64_t value = static_cast<std::uint8_t>(form[0]) & headMask;
  for (const char byte : form.substr(1)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

std::uint64_t TableDataReader::TakeLittleEndian(std::size_t count) {
  const std::string_view bytes = Take(count);
  std::uint64_t value = 0;
  for (std::size_t i = count; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
  return value;
}

}  // namespace emberwick::config
