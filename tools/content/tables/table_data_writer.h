// Produces the bytes that config::TableDataReader reads, always in the shortest form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace emberwick::content {

// Holds one growing string of bytes with no types or names in it, so a reader must ask for the
// same kinds in the same order. Bytes() refers into the writer and does not outlive it.
class TableDataWriter {
 public:
  void WriteByte(uint8_t value) { m_bytes += static_cast<char>(value); }
  void WriteShort(int16_t value);
  // Going through uint32_t stops sign extension: -1 stays 32 bits and takes five bytes.
  void WriteInt(int value) { WriteCompact(static_cast<uint32_t>(value), 4); }
  void WriteLong(int64_t value) { WriteCompact(static_cast<uint64_t>(value), 8); }
  void WriteSize(size_t size) { WriteInt(static_cast<int>(size)); }
  void WriteFloat(float value);
  void WriteDouble(double value);
  void WriteString(std::string_view text);

  const std::string& Bytes() const { return m_bytes; }

 private:
  void WriteCompact(uint64_t value, int mostPayloadBytes);
  void WriteBigEndian(uint64_t value, int count);
  void WriteLittleEndian(uint64_t value, int count);

  std::string m_bytes;
};

}  // namespace emberwick::content
