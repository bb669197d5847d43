// Vessel class files: "Config\Vessels\CLASS.cfg" (then "Config\CLASS.cfg") read into
// what the host needs to build a vessel of the class. Keys are `key = value` lines
// matched without regard to case: Module, Mass (the empty mass), Size, MeshName and our
// own COG_Elev (height of the centre of gravity above the ground when landed). Lists:
//   BEGIN_ATTACHMENT  P|C px py pz dx dy dz rx ry rz ID [LOOSE] ... END_ATTACHMENT
//   BEGIN_DOCKLIST    px py pz dx dy dz rx ry rz ...                END_DOCKLIST
//   BEGIN_PROPELLANT  maxmass ...                                   END_PROPELLANT
// Lines the host does not know (and malformed list lines) are left to whoever else
// reads the file, such as the cargo system.
#pragma once

#include "host/SimulatorInterface.h"

#include <string>
#include <vector>

namespace sim {

struct AttachmentDefinition {
    bool toParent = false;
    VECTOR3 pos{}, dir{}, rot{};
    std::string id;
    bool loose = false;
};

struct DockDefinition {
    VECTOR3 pos{}, dir{}, rot{};
};

struct VesselClass {
    std::string name;   // as asked for, e.g. "ZOLB\Cargos\Fuel"
    std::string path;   // the installation path that was read
    std::string module; // vessel module name; empty for the generic vessel
    double emptyMass = 1000;
    double size = 10;
    double cogElev = 1;
    std::string meshName; // generic vessels only
    std::vector<AttachmentDefinition> attachments;
    std::vector<DockDefinition> docks;
    std::vector<double> tankMaxMass;
};

// A line of a class file that the host did not take, and why.
struct ClassFileProblem {
    int line = 0; // from 1
    std::string text;
};

// False with a reason when the class has no readable file. The problems, when asked
// for, list the lines the host passed over (which it otherwise does without a word).
bool LoadVesselClass(const std::string& className, VesselClass* out, std::string* error,
                     std::vector<ClassFileProblem>* problems = nullptr);

} // namespace sim
