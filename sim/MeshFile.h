// A mesh file of the simulator's plain-text format, read whole and checked as it is
// read (the host's class meshes, `station-sim check` and the tests of the demo's meshes):
//
//   MSHX1
//   GROUPS n           then n groups: [LABEL l] [MATERIAL i] [TEXTURE j] [TEXWRAP w]
//                      [NONORMAL] [FLAG f], GEOM nv nt, nv vertex lines
//                      "x y z [nx ny nz] [u v]", nt triangle lines "i j k"
//   MATERIALS m        m names, then m blocks: MATERIAL name, four colour lines
//   TEXTURES t         t file names
//
// The two lists are optional; a mesh without a group is none.
// A fault names the line and what is wrong there: a missing header, a count that the
// lines do not hold, a number that is none, an index out of range.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace sim {

struct MeshVertex {
    std::array<double, 3> position{};
    std::array<double, 3> normal{}; // zero when the group has NONORMAL
};

struct MeshGroup {
    std::string label;
    int material = 0; // 0 the default, else 1..materials
    int texture = 0;  // 0 none, else 1..textures
    bool normals = true;
    std::vector<MeshVertex> vertices;
    std::vector<std::array<int, 3>> triangles; // indices into vertices
};

struct MeshData {
    std::vector<MeshGroup> groups;
    std::vector<std::string> materials;
    std::vector<std::string> textures;
};

struct MeshFault {
    int line = 0; // from 1; 0 for the whole file
    std::string text;
};

// False with the fault when the text is no mesh of the format. The groups read before
// the fault stay in `mesh`: the simulator keeps a mesh that has at least one.
bool ParseMesh(const std::string& text, MeshData* mesh, MeshFault* fault);
// Reads the file at a native path; a file that cannot be opened is a fault of line 0.
bool ReadMeshFile(const std::string& nativePath, MeshData* mesh, MeshFault* fault);

} // namespace sim
