/*
 * Builds picture atlases from small SVG files and reads them back through the engine's own
 * loaders. Write puts a picture into the source folder "pictures/a", Build compiles and publishes
 * that folder into the output folder, and the tests then open the output as the atlas "a". Both
 * folders last for a whole test, so a second Build meets what the first one left behind.
 */
#include "content/pictures/atlases.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/render/sprites/sprite_atlas.h"

namespace emberwick::content {
namespace {

class AtlasTest : public testing::Test {
 protected:
  void Write(const std::string& name, std::string_view svg) { files::Write(sources.Path() / "pictures/a" / name, svg); }
  // Publishing comes before the errors are read, so the list also holds what Publish itself
  // reports.
  std::vector<std::string> Build() {
    ContentBuild build(sources.Path(), output.Path());
    CompileAtlases(build);
    build.Publish();
    return build.Errors();
  }

  files::TemporaryFolder sources;
  files::TemporaryFolder output;
};

TEST_F(AtlasTest, VariantsKeepTheirPixelsAndBordersAndFollowEdits) {
  Write("plate.svg", R"(<svg width="5" height="5"/>)");
  ASSERT_THAT(Build(), testing::IsEmpty());
  // This version names two variants, so the atlas must offer "red" and "blue" and no longer the
  // "plate" of the first build.
  Write("plate.svg", R"(<?sprite red ink=#F00?><?sprite blue ink=#00F?>
    <svg width="20" height="10" data-border="1 2 3 4"><rect width="20" height="10" fill="$ink" opacity=".5"/></svg>)");
  ASSERT_THAT(Build(), testing::IsEmpty());

  engine::AssetCatalogue assets;
  assets.Open(output.Path());
  const auto atlas = assets.Require<engine::SpriteAtlas>("a");
  EXPECT_FALSE(atlas->GetSprite("plate"));
  const engine::SpritePtr blue = atlas->GetSprite("blue");
  ASSERT_TRUE(blue);
  EXPECT_EQ(blue->size, Vec2(20, 10));
  EXPECT_EQ(Vec4(blue->border.left, blue->border.top, blue->border.right, blue->border.bottom), Vec4(1, 2, 3, 4));

  const engine::Bitmap page = engine::LoadBitmap(output.Path() / "pictures/a.0.png").value();
  // UvAt gives a place on the page as a share of its size, so multiplying by the page's width and
  // height yields the pixel to look at.
  const Vec2 middle = blue->UvAt(Vec2(0.5f)) * Vec2(page.width, page.height);
  // Half opacity gives 0.5 * 255 = 127.5, stored as 128, while blue stays 255 because the colour
  // is not multiplied by alpha.
  EXPECT_THAT(std::span(page.At(ToInt(middle.x), ToInt(middle.y)), 4), testing::ElementsAre(0, 0, 255, 128));
}

// Only a sprite that is opaque white at every pixel is plain: nearly white, nearly opaque or white in part is not.
TEST_F(AtlasTest, OnlyASpriteOpaqueWhiteThroughoutIsPlain) {
  // Cream is one step short in blue alone, and misty's alpha of .99 comes to about 252 of 255.
  Write("shades.svg", R"(<?sprite white ink=#FFF alpha=1?><?sprite cream ink=#FFFFFE alpha=1?>
    <?sprite misty ink=#FFF alpha=.99?><svg width="8" height="8"><rect width="8" height="8" fill="$ink" opacity="$alpha"/></svg>)");
  Write("half.svg", R"(<svg width="8" height="8"><rect width="8" height="4" fill="#FFF"/></svg>)");
  ASSERT_THAT(Build(), testing::IsEmpty());

  engine::AssetCatalogue assets;
  assets.Open(output.Path());
  const auto atlas = assets.Require<engine::SpriteAtlas>("a");
  for (const auto& [name, plain] :
       {std::pair{"white", true}, std::pair{"cream", false}, std::pair{"misty", false}, std::pair{"half", false}}) {
    const engine::SpritePtr sprite = atlas->GetSprite(name);
    ASSERT_TRUE(sprite) << name;
    EXPECT_EQ(sprite->plain, plain) << name;
  }
}

TEST_F(AtlasTest, ABrokenPictureIsNamedInEveryBuild) {
  for (const char* svg : {"<svg", "<svg/>", R"(<svg width="9" height="9" data-border="5"/>)",
                          R"(<?sprite x?><svg width="9" height="9" fill="$ink"/>)"}) {
    Write("bad.svg", svg);
    // The second round changes no file, so a picture that failed once must be reported again and
    // not pass as already handled.
    for (int build = 0; build < 2; ++build) {
      EXPECT_THAT(Build(), testing::Contains(testing::StartsWith("pictures/a/bad.svg: "))) << svg;
    }
  }
}

}  // namespace
}  // namespace emberwick::content
