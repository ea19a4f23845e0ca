/*
 * Turns short shape descriptions into meshes and checks the results by measurement: enclosed
 * volume, index lists, placed points, corner positions and painted pixels. One helper parses and
 * builds the text, and bad text has to surface from it as a ContentError. The tests share no
 * state, so their order does not matter.
 */
#include "engine/render/shapes/mesh_builder.h"

#include <gmock/gmock.h>

#include "engine/render/meshes/portrait.h"

namespace emberwick::engine {
namespace {

Mesh Build(std::string_view text) {
  // Only "Pebble" resolves, to a box reaching 0.05 from its centre; another name gives null, which
  // the "use Boulder" case relies on.
  return BuildMesh(Outline::Parse(text), [](const std::string& address) {
    return address == "Pebble" ? std::make_shared<Mesh>(Build("box size=0.1")) : nullptr;
  });
}

TEST(MeshBuilder, EveryPrimitiveIsClosedAndFacesOutwardsEvenMirrored) {
  const std::pair<const char*, float> kVolumes[] = {
      {"box size=1,2,3", 6},
      {"box bevel=0.1", 0.95f},
      {"box at=3,0,0 mirror", 2},
      {"ball sides=48", kPi / 6},
      {"dome sides=48", kPi / 6},
      {"cylinder sides=48 from=0,0,0 to=0,-2,0", kPi / 2},
      {"cone sides=48", kPi / 12},
      {"torus sides=48 tube=0.5", 0.196f},
      {"plate points=0,0;0,1;1,1;1,0 depth=2", 2},
      {"blade points=0,0;1,0;1,1;0,1 depth=3", 1},
  };
  for (const auto& [text, expected] : kVolumes) {
    const Mesh mesh = Build(text);
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
      const Vec3 across = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
      // Sums signed tetrahedra from a shifted origin. The shift cancels out over a closed surface,
      // but a missing face would change the total.
      volume += glm::dot(corner(0) + 1.f, across) / 6;
      ASSERT_GT(glm::dot(across, mesh.vertices[mesh.indices[i]].normal), 0) << text;
    }
    EXPECT_NEAR(volume, expected, 0.015f) << text;
  }
}

TEST(MeshBuilder, DetailRefinesEarlierSmoothShapesAndLeavesFacetsAlone) {
  EXPECT_EQ(Build("ball sides=6\ndetail 2").indices, Build("ball sides=12").indices);
  // The cone is not marked flat, yet its four sides stay four.
  EXPECT_EQ(Build("ball flat\ncone sides=4\ndetail 2").indices, Build("ball flat\ncone sides=4").indices);
}

TEST(MeshBuilder, PartsTurnAboutTheirPivotsAndCarryTheirChildren) {
  const Mesh mesh = Build("part body pivot=0,1,0\n  part armR pivot=1,1,0 mirror=armL\n    box at=1,0,0");
  std::vector<PartPose> poses(mesh.parts.size());
  poses[mesh.FindPart("body")].offset = {0, 5, 0};
  poses[mesh.FindPart("armL")].angles = {0, 0, -90};
  std::vector<Mat4> placed(mesh.parts.size());
  mesh.PlaceParts(Mat4(1), poses, placed);
  // The mirrored pivot is (-1,1,0). The point hangs 1 below it, swings to (-2,1,0) at -90 degrees,
  // then rises 5 with the body.
  EXPECT_LT(Distance(placed[mesh.FindPart("armL")] * Vec4(-1, 0, 0, 1), {-2, 6, 0}), 1e-5);
}

TEST(MeshBuilder, ScatteredPropsKeepOffPathsAndOutOfTheHole) {
  const Mesh mesh =
      Build("path points=0,-9;0,9 width=4\nscatter Pebble count=99 area=-8,-8,8,8 outside=0,0,8,8 gap=0.2");
  int corners = 0;
  for (const MeshVertex& vertex : mesh.vertices) {
    // Path vertices are skipped here, leaving the pebbles' lower corners.
    if (vertex.position.y >= 0) continue;
    ++corners;
    EXPECT_GT(std::abs(vertex.position.x), 1.8f);
    // Inside the hole x and z are both positive; 0.1 allows for a pebble centred on its edge.
    EXPECT_LT(std::min(vertex.position.x, vertex.position.z), 0.1f);
  }
  // Each box has 12 low vertices: four underneath and two on each of four sides. The exact count
  // also proves no pebble was dropped.
  EXPECT_EQ(corners, 99 * 12);
}

TEST(MeshBuilder, MistakesAreNamed) {
  const std::pair<const char*, const char*> kMistakes[] = {
      {"cube", "cube"},         {"box colour=white", "colour"}, {"box color=skin", "skin"}, {"box size=0", "size"},
      {"box mirorr", "mirorr"}, {"use Boulder", "Boulder"},     {"lathe points=1,1", "few"}};
  for (const auto& [text, reason] : kMistakes) {
    EXPECT_THAT([text = text] { Build(text); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(reason)));
  }
}

TEST(Portrait, ShowsTheFrontOnAClearGround) {
  const Mesh mesh = Build("box color=#0000FF glow=1\nbox at=0,0.25,0.5 size=0.3 color=#FF0000 glow=1");
  const Bitmap picture = PaintPortrait(mesh, std::vector<PartPose>(1), {40, 40, kZero, 2, 0, 0});
  // At 20 pixels a unit, y=0.25 lands on row 15, where the red box stands in front of the blue;
  // row 25 is below it.
  EXPECT_THAT(std::span(picture.At(20, 15), 4), testing::ElementsAre(255, 0, 0, 255));
  EXPECT_THAT(std::span(picture.At(20, 25), 4), testing::ElementsAre(0, 0, 255, 255));
  EXPECT_EQ(picture.At(2, 2)[3], 0);
}

}  // namespace
}  // namespace emberwick::engine
