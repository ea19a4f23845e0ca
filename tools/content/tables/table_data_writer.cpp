/*
 * Appends values in a compact or a fixed form. In the compact form the leading one bits of the
 * first byte count the bytes that follow, high byte first; floats and doubles keep their full
 * width, low byte first.
 */
#include "content/tables/table_data_writer.h"

#include <bit>

namespace emberwick::content {

void TableDataWriter::WriteShort(int16_t value) {
  constexpr int kTwoByteLimit = 1 << 14;
  // 0 to 16383 fit the int form's one or two bytes; the rest take three, so 16384 becomes FF 40
  // 00.
  if (value >= 0 && value < kTwoByteLimit) return WriteInt(value);
  WriteByte(0xFF);
  WriteBigEndian(static_cast<uint16_t>(value), 2);
}

void TableDataWriter::WriteFloat(float value) { WriteLittleEndian(std::bit_cast<uint32_t>(value), 4); }

void TableDataWriter::WriteDouble(double value) { WriteLittleEndian(std::bit_cast<uint64_t>(value), 8); }

void TableDataWriter::WriteString(std::string_view text) {
  WriteSize(text.size());
  m_bytes += text;
}

// Each byte after the head costs the head one marker bit, so a form holds seven bits a byte.
void TableDataWriter::WriteCompact(uint64_t value, int mostPayloadBytes) {
  int payloadBytes = 0;
  while (payloadBytes < mostPayloadBytes && value >> (7 * (payloadBytes + 1)) != 0) ++payloadBytes;
  // For 300, one payload byte is enough: the head is 80 | 01 and the output 81 2C. At the most
  // payload bytes the head carries none of the value.
  const uint64_t headBits = payloadBytes < mostPayloadBytes ? value >> (8 * payloadBytes) : 0;
  WriteByte(static_cast<uint8_t>(0xFF00u >> payloadBytes | headBits));
  WriteBigEndian(value, payloadBytes);
}

void TableDataWriter::WriteBigEndian(uint64_t value, int count) {
  for (int i = count - 1; i >= 0; --i) WriteByte(static_cast<uint8_t>(value >> (8 * i)));
}

void TableDataWriter::WriteLittleEndian(uint64_t value, int count) {
  for (int i = 0; i < count; ++i) WriteByte(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace emberwick::content
