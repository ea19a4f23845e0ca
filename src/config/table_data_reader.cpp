/*
 * Decodes the values of a table file from the front of the unread bytes. Every read ends in Take,
 * which checks the length before it moves the cursor. The compact integers first Peek at the head
 * byte to learn their length, then have TakeCompact join the head's spare bits and the bytes after
 * it, highest first. Floats and doubles have a fixed width and come lowest byte first.
 */
#include "config/table_data_reader.h"

#include <algorithm>
#include <bit>

#include "engine/base/text.h"

namespace emberwick::config {

uint8_t TableDataReader::ReadByte() { return static_cast<uint8_t>(Take(1)[0]); }

// In every compact form, the head byte's leading ones count the bytes that follow it.
int16_t TableDataReader::ReadShort() {
  const int ones = std::countl_one(Peek());
  // A head of 0xFF carries no bits of the value; the two bytes after it hold all 16, so FF FF FF
  // reads as -1.
  if (ones == 8) return static_cast<int16_t>(TakeCompact(2, 0));
  if (ones > 1) throw TableFormatError();
  // The mask drops the leading ones and the zero that ends them: 81 02 has one leading one, keeps
  // 1 from the head and gives 0x0102, or 258.
  return static_cast<int16_t>(TakeCompact(ones, 0x7Fu >> ones));
}

int TableDataReader::ReadInt() {
  const int ones = std::countl_one(Peek());
  // With four or more ones the head adds nothing and four bytes hold all 32 bits. With fewer it
  // adds its low bits: C1 00 02 gives 0x010002, or 65538.
  return static_cast<int>(ones >= 4 ? TakeCompact(4, 0) : TakeCompact(ones, 0x7Fu >> ones));
}

int64_t TableDataReader::ReadLong() {
  const int ones = std::countl_one(Peek());
  // From seven ones on the mask is 0, so the value lies wholly in the 7 or 8 bytes that follow.
  return static_cast<int64_t>(TakeCompact(ones, 0x7Fu >> ones));
}

float TableDataReader::ReadFloat() { return std::bit_cast<float>(static_cast<uint32_t>(TakeLittleEndian(4))); }

double TableDataReader::ReadDouble() { return std::bit_cast<double>(TakeLittleEndian(8)); }

std::string TableDataReader::ReadString() {
  const int length = ReadSize();
  // A length of 0 or below gives an empty string and takes no further bytes.
  return length < 1 ? std::string() : EncodeUtf8(DecodeUtf8(Take(static_cast<size_t>(length))));
}

// Braces evaluate left to right.
Vec2 TableDataReader::ReadVector2() { return Vec2{ReadFloat(), ReadFloat()}; }

Vec3 TableDataReader::ReadVector3() { return Vec3{ReadFloat(), ReadFloat(), ReadFloat()}; }

size_t TableDataReader::ReadCount() {
  const int count = ReadSize();
  // Must come before the cast, which would turn a negative count into a huge one that the cut
  // below hides.
  if (count < 0) throw TableFormatError();
  return std::min(static_cast<size_t>(count), Remaining());
}

uint8_t TableDataReader::Peek() const {
  if (m_unread.empty()) throw TableFormatError();
  return static_cast<uint8_t>(m_unread[0]);
}

std::string_view TableDataReader::Take(size_t count) {
  if (count > m_unread.size()) throw TableFormatError();
  // A view into the caller's bytes, not a copy.
  const std::string_view taken = m_unread.substr(0, count);
  m_unread.remove_prefix(count);
  return taken;
}

uint64_t TableDataReader::TakeCompact(int payloadBytes, unsigned headMask) {
  const std::string_view form = Take(1 + static_cast<size_t>(payloadBytes));
  uint64_t value = static_cast<uint8_t>(form[0]) & headMask;
  // Without the cast to uint8_t, a byte of 0x80 or more could be sign-extended and overwrite the
  // higher bits.
  for (const char byte : form.substr(1)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

uint64_t TableDataReader::TakeLittleEndian(size_t count) {
  const std::string_view bytes = Take(count);
  uint64_t value = 0;
  // Runs from the last byte to the first, so the first ends up lowest: 00 00 80 3F gives
  // 0x3F800000, the float 1.
  for (size_t i = count; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

}  // namespace emberwick::config
