/*
 * Checks the binary table reader against bytes written out by hand. Most cases go through one
 * helper, which reads each value whole and then again with its last byte cut off; the last test
 * covers input that must be refused or limited. Between them they fix the format: compact integers
 * with a length in the head byte, fixed-width floats and length-prefixed text.
 */
#include "config/table_data_reader.h"

#include <gtest/gtest.h>

#include "config/hex_bytes.h"

namespace emberwick::config {
namespace {

// Each case must read as its value, use up its bytes, and fail without moving when the last byte is missing.
template <class Value>
void ExpectReads(Value (TableDataReader::*read)(), const std::vector<std::pair<std::string_view, Value>>& cases) {
  for (const auto& [hex, expected] : cases) {
    SCOPED_TRACE(hex);
    const std::string bytes = HexBytes(hex);
    TableDataReader whole(bytes);
    EXPECT_EQ((whole.*read)(), expected);
    EXPECT_EQ(whole.Remaining(), 0u);

    TableDataReader cut(std::string_view(bytes).substr(0, bytes.size() - 1));
    EXPECT_THROW((cut.*read)(), TableFormatError);
    // Only single numbers promise to leave the position alone on failure. A vector or text may
    // have read a part already, so for those just the error is checked.
    if (std::is_arithmetic_v<Value>) EXPECT_EQ(cut.Remaining(), bytes.size() - 1);
  }
}

TEST(TableDataReader, ReadsCompactIntegersInEveryForm) {
  // The leading one bits of the head tell how many bytes follow, and its other bits are the top of
  // the value, high byte first: 81 2C is 0x012C = 300. From F0 on, four full bytes follow and the
  // head's low bits are ignored, so F7 and FF both give 5. Negative numbers take this longest
  // form, and 80 05 shows that a longer form than needed is accepted.
  ExpectReads(&TableDataReader::ReadInt, {{"00", 0},
                                          {"7F", 127},
                                          {"80 80", 128},
                                          {"81 2C", 300},
                                          {"BF FF", 16383},
                                          {"C0 40 00", 16384},
                                          {"C1 86 A0", 100000},
                                          {"EF FF FF FF", 268435455},
                                          {"F0 10 00 00 00", 268435456},
                                          {"F0 FF FF FF FF", -1},
                                          {"F7 00 00 00 05", 5},
                                          {"FF 00 00 00 05", 5},
                                          {"80 05", 5}});
  // Values over 16383 and negative ones use the head FF with two full bytes after it.
  ExpectReads(&TableDataReader::ReadShort,
              {{"7F", 127}, {"80 C8", 200}, {"BF FF", 16383}, {"FF 40 00", 16384}, {"FF FF FF", -1}});
  // Here the low bits of longer heads do count: F7 carries 7 above four bytes, giving 0x700000001.
  // FE has no value bits left, and FF is followed by all eight bytes.
  ExpectReads(&TableDataReader::ReadLong, {{"7F", 127},
                                           {"81 2C", 300},
                                           {"DF 00 01", 0x1F0001},
                                           {"EF 00 00 01", 0xF000001},
                                           {"F7 00 00 00 01", 0x700000001},
                                           {"FB 00 00 00 00 01", 0x30000000001},
                                           {"FD 00 00 00 00 00 01", 0x1000000000001},
                                           {"FE 80 00 00 00 00 00 01", 0x80000000000001},
                                           {"FF FF FF FF FF FF FF FF FF", -1}});
}

TEST(TableDataReader, ReadsFixedWidthValues) {
  // Anything but zero is true.
  ExpectReads(&TableDataReader::ReadBool, {{"00", false}, {"01", true}, {"80", true}});
  ExpectReads(&TableDataReader::ReadByte, {{"C8", 200}});
  // Floats are stored low byte first, unlike the compact integers.
  ExpectReads(&TableDataReader::ReadFloat, {{"00 00 C0 3F", 1.5f}});
  ExpectReads(&TableDataReader::ReadDouble, {{"00 00 00 00 00 00 E0 3F", 0.5}});
  ExpectReads(&TableDataReader::ReadVector2, {{"00 00 C0 3F 00 00 00 C0", Vec2(1.5f, -2)}});
  ExpectReads(&TableDataReader::ReadVector3, {{"00 00 80 3F 00 00 00 40 00 00 40 40", Vec3(1, 2, 3)}});
}

TEST(TableDataReader, ReadsTextAndRepairsBrokenSequences) {
  // The length counts bytes, so one character can take 3, and a length of -1 reads as empty text.
  // A bad byte, or a sequence cut short by the end of the text, becomes one replacement character.
  ExpectReads(&TableDataReader::ReadString, {{"03 61 62 63", "abc"},
                                             {"00", ""},
                                             {"F0 FF FF FF FF", ""},
                                             {"03 E9 87 91", "金"},
                                             {"03 61 FF 62", "a\uFFFDb"},
                                             {"02 E9 87", "\uFFFD"}});
}

TEST(TableDataReader, RefusesBadShortHeadsAndNegativeCounts) {
  // Both have bytes enough after the head, so it is the head itself that is refused.
  for (const char* hex : {"C0 00 00", "FE 00 00"}) {
    EXPECT_THROW(TableDataReader(HexBytes(hex)).ReadShort(), TableFormatError);
  }
  EXPECT_THROW(TableDataReader(HexBytes("F0 FF FF FF FF 00")).ReadCount(), TableFormatError);
  // The stated count is over two billion, but it is capped at the 2 bytes that remain, so a
  // damaged count cannot ask for a huge amount of room.
  EXPECT_EQ(TableDataReader(HexBytes("F0 7F FF FF FF 01 02")).ReadCount(), 2u);
}

}  // namespace
}  // namespace emberwick::config
