// The meshes in `station-sim check`: every mesh a class file names (MeshName) and every
// mesh the station's module adds to a station, each read with the mesh reader
// (sim/MeshFile.h). A mesh file that is missing or is no mesh of the simulator's format is
// reported, the latter at its line.
#pragma once

#include "CheckReport.h"
#include "sim/Vessel.h"

namespace checker {

// `station` is a station made for the check, whose meshes are the module's; null when
// none could be made. Runs with the installation as the working folder.
void CheckMeshFiles(const sim::Vessel* station, CheckReport& report);

} // namespace checker
