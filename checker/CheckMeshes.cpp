// The meshes of an installation in `station-sim check` (CheckMeshes.h).
#include "CheckMeshes.h"

#include "CheckParts.h"
#include "sim/MeshFile.h"
#include "platform/Paths.h"
#include "sim/VesselClass.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace checker {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Where a mesh is named: the class file shown, its MeshName line (0: the module names
// it), and what a missing or broken file costs.
struct MeshUse {
    std::string mesh;
    std::string classFile;
    int line = 0;
    std::string consequence;
    std::string remedy; // for a missing file
};

// The line of the last "MeshName =" of a class file (its keys are matched without
// regard to case), or 0.
int MeshNameLine(const std::string& windowsPath) {
    FILE* file = platform::OpenFile(windowsPath.c_str(), "r");
    if (!file) return 0;
    int found = 0, number = 0;
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, file)) {
        ++number;
        std::string line(buffer);
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || Lower(line.substr(start, 8)) != "meshname") continue;
        const size_t after = line.find_first_not_of(" \t", start + 8);
        if (after != std::string::npos && line[after] == '=') found = number;
    }
    std::fclose(file);
    return found;
}

// Every class below Config/Vessels, as a class name ("ZOLB\Cargos\FuelTank").
std::vector<std::string> ClassNames() {
    std::vector<std::string> names;
    char native[4096];
    if (!platform::ResolvePath("Config\\Vessels", native, sizeof native)) return names;
    std::error_code error;
    const std::filesystem::path folder(native);
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error) || Lower(it->path().extension().string()) != ".cfg")
            continue;
        std::filesystem::path relative = it->path().lexically_relative(folder);
        relative.replace_extension();
        std::string name = relative.generic_string();
        std::replace(name.begin(), name.end(), '/', '\\');
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<MeshUse> MeshUses(const sim::Vessel* station) {
    std::vector<MeshUse> uses;
    if (station) {
        const std::string shown = ShownPath("Config\\Vessels\\" + station->className + ".cfg");
        for (const sim::MeshSlot& slot : station->meshes)
            if (slot.present && !slot.name.empty())
                uses.push_back({slot.name, shown, 0,
                                "the station's module shows it, and the station is drawn "
                                "without it",
                                "install the add-on again"});
    }
    for (const std::string& className : ClassNames()) {
        sim::VesselClass cls;
        std::string reason;
        if (!sim::LoadVesselClass(className, &cls, &reason) || cls.meshName.empty()) continue;
        const std::string windowsPath = "Config\\Vessels\\" + className + ".cfg";
        uses.push_back({cls.meshName, ShownPath(windowsPath), MeshNameLine(windowsPath),
                        "the simulator stops when it makes a vessel of this class",
                        "add the mesh or correct MeshName"});
    }
    return uses;
}

} // namespace

void CheckMeshFiles(const sim::Vessel* station, CheckReport& report) {
    std::set<std::string> read;    // each mesh file once, whoever names it
    std::set<std::string> missing; // each missing mesh once per class file
    for (const MeshUse& use : MeshUses(station)) {
        const std::string windowsPath = "Meshes\\" + use.mesh + ".msh";
        const std::string shown = ShownPath(windowsPath);
        char native[4096];
        if (!platform::ResolvePath(windowsPath.c_str(), native, sizeof native) ||
            !platform::FileExists(windowsPath.c_str())) {
            // The cargo check may have given this line its reason already.
            if (missing.insert(use.classFile + "\n" + Lower(use.mesh)).second)
                report.AddOnce(use.classFile, use.line,
                               "the mesh file " + shown + " is missing: " + use.consequence + "; " +
                                   use.remedy);
            continue;
        }
        if (!read.insert(Lower(native)).second) continue;
        report.FileRead();
        sim::MeshData mesh;
        sim::MeshFault fault;
        if (!sim::ReadMeshFile(native, &mesh, &fault))
            report.Add(shown, fault.line,
                       fault.text + ": the simulator cannot load this mesh of " + use.classFile +
                           " (" + use.consequence + "); write it in the simulator's mesh format");
    }
}

} // namespace checker
