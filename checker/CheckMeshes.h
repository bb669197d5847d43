// The meshes in `station-sim check`: every mesh a class file names (MeshName) and every
// mesh the station's module adds to a station, each read with the mesh reader
// (sim/MeshFile.h). A mesh file that is missing or is no mesh of the simulator's format is
// reported, the latter at its line.
#pragma once

#include "CheckReport.h"
#include <string>
#include <vector>

namespace checker {

// `stationMeshes` are the meshes the station's module adds to a station of the class
// `stationClass` (none when no station could be made). Runs with the installation as the
// working folder.
void CheckMeshFiles(const std::vector<std::string>& stationMeshes, const std::string& stationClass,
                    CheckReport& report);

} // namespace checker
