// Vessel class files: "Config\Vessels\CLASS.cfg" (then "Config\CLASS.cfg") read as the
// simulator reads them. Keys are `key = value` lines: the first line of the file whose
// key matches (without regard to case) wins, ';' starts a comment, a line END_PARSE ends
// the search and an empty value counts as no line. The keys the host takes: Module,
// MeshName, Mass (the empty mass), Size, CrossSections, PropellantResource1..n
// (maximum mass [efficiency], full) or the older MaxFuel, and the height of the centre
// of gravity above the ground from COG_OverGround or TouchdownPoints (2 m without).
// Lists, each found by its keyword at the start of a raw line:
//   BEGIN_DOCKLIST   every raw line up to END_DOCKLIST is a port: px py pz dx dy dz rx
//                    ry rz [ids]; numbers left out are 0, so that even a blank or
//                    comment line makes a port
//   BEGIN_ATTACHMENT every raw line up to END_ATTACHMENT is a point: its first character
//                    P or p for a point towards a parent, any other for one towards
//                    children, then nine numbers and an identifier (left out: 0, "")
// Lines the host does not know are left to whoever else reads the file, such as the
// cargo system.
#pragma once

#include "simapi/SimulatorInterface.h"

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
    // The caps the class file sets override the module's; the has* flags say which it set.
    double emptyMass = 1000;
    bool hasEmptyMass = false;
    double size = 10;
    bool hasSize = false;
    VECTOR3 crossSections{};
    bool hasCrossSections = false;
    double cogElev = 2; // the simulator's default touchdown points stand 2 m below
    std::string meshName;
    std::vector<AttachmentDefinition> attachments;
    std::vector<DockDefinition> docks;
    std::vector<double> tankMaxMass;
    // The file's lines as read, for the module's own items (sim/ClassFileItems.h).
    std::vector<std::string> lines;
};

// A line of a class file that the host did not take, or took otherwise than its writer
// may think, and why.
struct ClassFileProblem {
    int line = 0; // from 1
    std::string text;
};

// False with a reason when the class has no readable file (the simulator ends then).
// The problems, when asked for, list the lines the simulator passes over or reads in a
// way worth a word.
bool LoadVesselClass(const std::string& className, VesselClass* out, std::string* error,
                     std::vector<ClassFileProblem>* problems = nullptr);

} // namespace sim
