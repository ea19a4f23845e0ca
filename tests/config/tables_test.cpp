/*
 * Builds tables from bytes written by hand and checks lookup, damaged input, printing and the
 * order of loading. FromHex constructs a table or a record straight from a reader, so format
 * errors surface as exceptions from it. The last test plays the file source itself and hands over
 * one table at a time.
 */
#include <gtest/gtest.h>

#include "config/generated/constants.h"
#include "config/generated/drops.h"
#include "config/generated/general.h"
#include "config/generated/shops.h"
#include "config/hex_bytes.h"

namespace emberwick::config {
namespace {

template <class Read>
Read FromHex(std::string_view hex) {
  const std::string bytes = HexBytes(hex);
  TableDataReader reader(bytes);
  return Read(reader);
}

TEST(Table, KeepsFileOrderFindsRowsAndIgnoresTrailingBytes) {
  // Two rows: id 20000 with "b", then id 7 with "a". The last two bytes belong to no row.
  auto music = FromHex<TbMusic>("02  FF 4E 20 01 62  07 01 61  DE AD");
  ASSERT_EQ(music.DataList().size(), 2u);
  EXPECT_EQ(music.DataList()[0].Id, 20000);
  // Keys come in file order, not sorted.
  EXPECT_EQ(music.DataMap().Keys(), (std::vector<int16_t>{20000, 7}));
  EXPECT_EQ(music[7].ResourceName, "a");
  EXPECT_EQ(music.GetOrDefault(8), nullptr);
  EXPECT_THROW(music.Get(8), KeyNotFoundError);

  // Drops the list only; lookup by id keeps working.
  music.ClearDataList();
  EXPECT_TRUE(music.DataList().empty());
  EXPECT_EQ(music.Get(20000).ResourceName, "b");
}

TEST(Table, FailsOnDamagedFiles) {
  EXPECT_THROW(FromHex<TbMusic>(""), TableFormatError);
  // The name claims 5 bytes where 1 is left.
  EXPECT_THROW(FromHex<TbMusic>("01 07 05 61"), TableFormatError);
  // A huge row count is no error in itself; reading fails when the rows run out after the first.
  EXPECT_THROW(FromHex<TbMusic>("F0 7F FF FF FF 07 00"), TableFormatError);
  EXPECT_THROW(FromHex<TbMusic>("02 07 00 07 00"), DuplicateKeyError);
  EXPECT_THROW(FromHex<TbConstDefine>("01 01 00 F0 7F FF FF FF 00 00"), TableFormatError);
  // The repeated key 5 is in a map inside one row, and counts as a duplicate just as a repeated
  // row id does.
  EXPECT_THROW(FromHex<TbConstDefine>("01 01 00 00 02 05 01 05 02 00"), DuplicateKeyError);
  // A row count of -1 gives an empty table and no error.
  EXPECT_TRUE(FromHex<TbMusic>("F0 FF FF FF FF").DataList().empty());
}

TEST(Record, PrintsItsFieldsAndKnowsItsTypeId) {
  // Reads as id 9, two pairs (1,3) and (2,4), and three empty lists.
  EXPECT_EQ(FromHex<CfgDropGroup>("09 02 01 03 02 04 00 00 00").ToString(),
            "{ Id:9,DropNumMust:[{ Time:1,Weight:3,},{ Time:2,Weight:4,}],DropItemMust:[],DropNumRandom:[],"
            "DropItemRandom:[],}");
  EXPECT_EQ(CfgConstDefine().GetTypeId(), 1880175364);
  EXPECT_EQ(CfgMusic().GetTypeId(), -896674902);
  EXPECT_EQ(CfgDropGroupWeight().GetTypeId(), 701023876);
}

TEST(Tables, LoadOneAfterAnotherAndStopAtTheFirstFailure) {
  std::vector<std::string> asked;
  TaskSource<TableDataReader> file;
  Tables tables;
  GameTask<> load = tables.LoadAsync([&](std::string address) {
    asked.push_back(address);
    // Each request gets a new source, so one result answers exactly one table.
    file = {};
    return file.Task();
  });

  const std::string noRows = HexBytes("00");
  for (size_t loaded = 0; loaded < 74; ++loaded) {
    // The next table is asked for only once the one before has been delivered, so the number of
    // requests stays one ahead.
    ASSERT_EQ(asked.size(), loaded + 1);
    file.SetResult(TableDataReader(noRows));
  }
  EXPECT_EQ(asked.front(), "cfg_tbconstdefine");
  EXPECT_EQ(asked.back(), "cfg_tbkeywords");

  // An empty reader lacks even the count byte, so the last table fails while those before it stay
  // loaded.
  file.SetResult(TableDataReader());
  EXPECT_THROW(load.Result(), TableFormatError);
  EXPECT_TRUE(tables.IsLoaded<TbDiamondShop>());
  EXPECT_FALSE(tables.IsLoaded<TbKeywords>());
  EXPECT_THROW(tables.TbKeywords(), std::logic_error);
}

}  // namespace
}  // namespace emberwick::config
