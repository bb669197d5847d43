// The meshes of an installation in `station-sim check` (CheckMeshes.h).
#include "CheckMeshes.h"

#include "CheckParts.h"
#include "InstallationFiles.h"
#include "sim/MeshFile.h"
#include "platform/Paths.h"
#include "sim/Text.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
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

// The first MeshName entry of a class file as the simulator takes it: the key before
// the first "=" trimmed and matched whole in any case, ";" starting a comment, an empty
// value counting as none, END_PARSE ending the search; its line (0 when there is none)
// and its first word.
int MeshNameEntry(const std::string& windowsPath, std::string* mesh) {
    const std::vector<std::string> lines = FileLines(windowsPath);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view text = lines[i];
        text = text.substr(0, text.find(';'));
        if (sim::EqualNoCase(sim::Trim(text), "END_PARSE")) break;
        const size_t eq = text.find('=');
        if (eq == std::string_view::npos ||
            !sim::EqualNoCase(sim::Trim(text.substr(0, eq)), "MeshName"))
            continue;
        const std::vector<std::string> words = sim::SplitWords(text.substr(eq + 1));
        if (words.empty()) continue;
        *mesh = words[0];
        return static_cast<int>(i) + 1;
    }
    return 0;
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

std::vector<MeshUse> MeshUses(const std::vector<std::string>& stationMeshes,
                              const std::string& stationClass) {
    std::vector<MeshUse> uses;
    const std::string shown = ShownPath("Config\\Vessels\\" + stationClass + ".cfg");
    for (const std::string& mesh : stationMeshes)
        uses.push_back({mesh, shown, 0,
                        "the station's module shows it, and the station is drawn without it",
                        "install the add-on again"});
    for (const std::string& className : ClassNames()) {
        const std::string windowsPath = "Config\\Vessels\\" + className + ".cfg";
        std::string mesh;
        const int line = MeshNameEntry(windowsPath, &mesh);
        if (line == 0) continue;
        uses.push_back({mesh, ShownPath(windowsPath), line,
                        "the simulator stops when it makes a vessel of this class",
                        "add the mesh or correct MeshName"});
    }
    return uses;
}

} // namespace

void CheckMeshFiles(const std::vector<std::string>& stationMeshes, const std::string& stationClass,
                    CheckReport& report) {
    // Each mesh file once, with every file that names it.
    struct MeshFileUses {
        std::string native, shown;
        std::vector<const MeshUse*> uses;
    };
    std::vector<MeshFileUses> files;
    std::map<std::string, size_t> fileIndex; // lower-case native path -> files
    std::set<std::string> missing;           // each missing mesh once per class file
    const std::vector<MeshUse> uses = MeshUses(stationMeshes, stationClass);
    for (const MeshUse& use : uses) {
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
        const auto [at, added] = fileIndex.emplace(Lower(native), files.size());
        if (added) files.push_back({native, shown, {}});
        std::vector<const MeshUse*>& named = files[at->second].uses;
        const bool again = std::any_of(named.begin(), named.end(), [&](const MeshUse* u) {
            return u->classFile == use.classFile;
        });
        if (!again) named.push_back(&use);
    }
    for (const MeshFileUses& file : files) {
        report.FileRead();
        sim::MeshData mesh;
        sim::MeshFault fault;
        if (sim::ReadMeshFile(file.native, &mesh, &fault)) continue;
        std::string namedBy;
        for (size_t i = 0; i < file.uses.size(); ++i)
            namedBy += (i == 0 ? "" : (i + 1 == file.uses.size() ? " and " : ", ")) +
                       file.uses[i]->classFile;
        // A class's vessel ends the simulator, which outweighs a station drawn without it.
        const MeshUse* worst = file.uses[0];
        for (const MeshUse* u : file.uses)
            if (u->line > 0) worst = u;
        const bool classes = std::count_if(file.uses.begin(), file.uses.end(),
                                           [](const MeshUse* u) { return u->line > 0; }) > 1;
        report.Add(file.shown, fault.line,
                   fault.text + ": the simulator cannot load this mesh of " + namedBy + " (" +
                       (classes ? "the simulator stops when it makes a vessel of these classes"
                                : worst->consequence) +
                       "); write it in the simulator's mesh format");
    }
}

} // namespace checker
