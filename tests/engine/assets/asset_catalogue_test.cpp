/*
 * Opens a catalogue on a temporary folder with one sound asset and several broken ones, and checks
 * what loads return and when their callbacks run. Asynchronous loads, even of cached assets, wait
 * until DeliverCompletions is called.
 */
#include "engine/assets/asset_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/console.h"
#include "engine/base/files.h"

namespace emberwick::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AssetCatalogueTest : public testing::Test {
 protected:
  AssetCatalogueTest() {
    AssetIndex index;
    // All three are indexed with the checksum of "hello", but the damaged file holds "hellp" and
    // the lost one is never written.
    for (const std::string name : {"good", "damaged", "lost"}) {
      index.Add("text", name, {name, files::Checksum("hello")});
    }
    // A template that shares the good file: its address is known, but not as a text.
    index.Add("template", "other", {"good", files::Checksum("hello")});
    files::Write(folder.Path() / "good", "hello");
    files::Write(folder.Path() / "damaged", "hellp");
    files::Write(folder.Path() / AssetIndex::kFileName, index.ToText());
    EXPECT_TRUE(assets.Open(folder.Path()));
  }

  // Declared before the catalogue, so it is destroyed after it.
  files::TemporaryFolder folder;
  AssetCatalogue assets;
};

struct Reader : Object {
  GameTask<> ReadTwice(AssetCatalogue* assets, std::string* text) {
    // The second load is requested while the first is being delivered.
    for (int i = 0; i < 2; ++i) *text += (co_await assets->LoadAsync<TextAsset>("good"))->text;
  }
};

TEST_F(AssetCatalogueTest, ABadAssetGivesNullAndOneLineWithItsAddress) {
  for (const std::string address : {"unknown", "damaged", "lost", "other"}) {
    console::Capture console;
    EXPECT_EQ(assets.Load<TextAsset>(address), nullptr);
    EXPECT_THAT(console.Errors(), ElementsAre(HasSubstr('"' + address + '"')));
  }
}

TEST_F(AssetCatalogueTest, AChainOfCachedLoadsWaitsForTheDeliveryAndThenDrains) {
  EXPECT_EQ(assets.Load<TextAsset>("good"), assets.Load<TextAsset>("good"));
  Reader reader;
  std::string text;
  reader.ReadTwice(&assets, &text);
  EXPECT_EQ(text, "");
  assets.DeliverCompletions();
  // One delivery must also serve the load that was requested during it, or the text would stop at
  // "hello".
  EXPECT_EQ(text, "hellohello");
}

TEST_F(AssetCatalogueTest, LoadsOfAFreedOwnerReachNobody) {
  auto reader = std::make_unique<Reader>();
  std::string text;
  // This callback frees the owner in the middle of the delivery, so the second callback and the
  // waiting coroutine must both be dropped.
  assets.LoadAsync<TextAsset>("good", {reader.get(), [&](AssetPtr<TextAsset>) { reader.reset(); }});
  assets.LoadAsync<TextAsset>("good", {reader.get(), [&](AssetPtr<TextAsset>) { text += "called"; }});
  reader->ReadTwice(&assets, &text);
  assets.DeliverCompletions();
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace emberwick::engine
