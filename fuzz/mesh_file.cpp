// The mesh reader (sim/MeshFile.h), which `station-sim check`
// runs on every mesh file of an installation: any bytes are read or refused with a fault
// at a line of the text, and a mesh that is read holds only indices in range.
#include "sim/MeshFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    sim::MeshData mesh;
    sim::MeshFault fault;
    if (!sim::ParseMesh(text, &mesh, &fault)) {
        if (fault.text.empty() || fault.line < 0) std::abort();
        return 0;
    }
    for (const sim::MeshGroup& group : mesh.groups) {
        if (group.material < 0 || group.material > static_cast<int>(mesh.materials.size()) ||
            group.texture < 0 || group.texture > static_cast<int>(mesh.textures.size()))
            std::abort();
        for (const std::array<int, 3>& triangle : group.triangles)
            for (int index : triangle)
                if (index < 0 || index >= static_cast<int>(group.vertices.size())) std::abort();
    }
    return 0;
}
