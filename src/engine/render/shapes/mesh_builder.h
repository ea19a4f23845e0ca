// Builds a mesh from the lines that describe it. docs/art.md lists them.
#pragma once

#include <functional>
#include <string>

#include "engine/base/outline.h"
#include "engine/render/meshes/mesh.h"

namespace emberwick::engine {

// Gives the mesh that a line names, or null when there is none.
using MeshFinder = std::function<MeshPtr(const std::string& address)>;

// Reads the children of `block`. Throws ContentError.
Mesh BuildMesh(const Outline& block, const MeshFinder& findMesh);

}  // namespace emberwick::engine
