// Gives a surface its colours and normals.
#pragma once

#include "engine/render/meshes/mesh.h"
#include "engine/render/shapes/surface.h"

namespace emberwick::engine {

struct Finish {
  Color color;
  Color top;  // The colour runs to this one towards the highest point.
  float glow = 0;
  float creaseDegrees = 0;  // Faces that meet at less than this are shaded as one curve.
};

MeshVertex MakeVertex(Vec3 position, Vec3 normal, Color color, float glow = 0);

Mesh ApplyFinish(const Surface& surface, const Finish& finish);

}  // namespace emberwick::engine
