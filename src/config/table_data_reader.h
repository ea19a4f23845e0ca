// A forward-only cursor over the bytes of a table file. docs/tables.md gives the encoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/base/maths.h"

namespace emberwick::config {

// The bytes end too early, or hold something that no writer produces.
class TableFormatError : public std::exception {
 public:
  const char* what() const noexcept override { return "TableFormatError"; }
};

// Reads in place: the bytes must outlive the reader. A read that fails throws TableFormatError and consumes nothing
// (a string keeps its length consumed).
class TableDataReader {
 public:
  TableDataReader() = default;
  explicit TableDataReader(std::string_view bytes) : m_unread(bytes) {}

  bool ReadBool() { return ReadByte() != 0; }
  uint8_t ReadByte();
  int16_t ReadShort();
  int ReadInt();
  int64_t ReadLong();
  float ReadFloat();
  double ReadDouble();
  int ReadSize() { return ReadInt(); }
  // Always valid UTF-8: broken sequences become U+FFFD.
  std::string ReadString();
  Vec2 ReadVector2();
  Vec3 ReadVector3();

  // The size of a list or map, cut to the bytes that are left so that a damaged file cannot ask for much memory.
  size_t ReadCount();

  size_t Remaining() const { return m_unread.size(); }

 private:
  uint8_t Peek() const;
  std::string_view Take(size_t count);
  uint64_t TakeCompact(int payloadBytes, unsigned headMask);
  uint64_t TakeLittleEndian(size_t count);

  std::string_view m_unread;
};

}  // namespace emberwick::config
