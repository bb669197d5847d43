// Whether the simulator can load a mesh, read as it reads one, and which mesh it loads for
// a vessel class file. The simulator loads the class file's mesh when it creates a vessel
// of the class and ends when that mesh cannot be loaded; so a cargo whose vessel would end
// it is not released, and a cargo whose own mesh is no mesh does not come aboard.
//
// The class file is read with the simulator's rules: the first line whose key, before its
// "=" and trimmed, is "MeshName" in any case gives the mesh, its value trimmed; ";" starts
// a comment anywhere; END_PARSE ends the search; an empty value is no entry. The mesh
// file "Meshes\NAME.msh" loads when it begins with MSHX1, declares its groups and holds
// the first of them whole (GEOM nv nt, then nv vertex and nt triangle lines): a mesh left
// with no group after reading is none.
#pragma once

#include <cstddef>

// True when the simulator loads "Meshes\<meshName>.msh" as a mesh with a group.
bool MeshFileLoads(const char* meshName);

// Where the class file names no mesh the simulator loads none, and it cannot fail.
enum class ClassMeshStatus {
    NoMesh,      // the file names no mesh (or cannot be opened)
    Loads,       // the mesh it names loads
    DoesNotLoad, // the mesh it names is missing or no mesh
};

// The mesh status of the class file at `classFilePath` (a path as the platform opens it).
ClassMeshStatus ReadClassMeshStatus(const char* classFilePath);
// The name of the mesh the class file names, in `name`; false (and "") when it names none.
// A name longer than the buffer is cut.
bool ReadClassMeshName(const char* classFilePath, char* name, size_t size);
