// `station-sim check`: the installation's files and scenarios read with the station's
// own readers, by stations of the module code linked into the checker, so that what the
// station would do without a word can be told with its reason.
#include "Check.h"

#include "CheckMeshes.h"
#include "CheckParts.h"
#include "crew/CrewVessel.h"
#include "platform/ClassFiles.h"
#include "platform/Paths.h"
#include "sim/Host.h"
#include "sim/ModuleLoader.h"
#include "sim/Vessel.h"
#include "sim/VesselClass.h"
#include "station/ShuttlePB.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// The station module's entry points, from the module code linked into the checker.
extern "C" VESSEL* ovcInit(OBJHANDLE hVessel, int flightmodel);
extern "C" void ovcExit(VESSEL* vessel);

namespace checker {

namespace {

constexpr int kClean = 0;
constexpr int kProblems = 1;
constexpr int kBadUsage = 2;
constexpr const char* kProbeName = "StationCheck";

// The file of a class at the first place the simulator looks for it.
std::string ClassFile(const char* className) {
    char path[512] = "";
    platform::ClassFilePath(className, 0, path, sizeof path);
    return path;
}

int Usage(const std::string& reason) {
    std::fprintf(stderr, "station-sim check: %s\n%s", reason.c_str(), CheckUsageText());
    return kBadUsage;
}

bool IsFolder(const char* windowsPath) {
    char native[4096];
    std::error_code error;
    return platform::ResolvePath(windowsPath, native, sizeof native) &&
           std::filesystem::is_directory(native, error);
}

// Every scenario below Scenarios/, in name order, as paths of the installation.
std::vector<std::string> AllScenarios() {
    std::vector<std::string> found;
    char native[4096];
    if (!platform::ResolvePath("Scenarios", native, sizeof native)) return found;
    std::error_code error;
    const std::filesystem::path folder(native);
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        std::string extension = it->path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension == ".scn") found.push_back(it->path().lexically_normal().generic_string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// A scenario without vessels, in which the check makes its stations; removed at the end.
class ProbeScenario {
  public:
    ProbeScenario() {
        std::error_code error;
        path_ = (std::filesystem::temp_directory_path(error) /
                 ("station-check-" + std::to_string(::getpid()) + ".scn"))
                    .string();
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out << "BEGIN_SHIPS\nEND_SHIPS\n";
        if (!out) path_.clear();
    }
    ~ProbeScenario() {
        if (!path_.empty()) std::remove(path_.c_str());
    }
    ProbeScenario(const ProbeScenario&) = delete;
    ProbeScenario& operator=(const ProbeScenario&) = delete;
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// The first line of a file of the installation, or "".
std::string FirstLine(const std::string& windowsPath) {
    std::string line;
    if (FILE* file = platform::OpenFile(windowsPath.c_str(), "r")) {
        char buffer[256];
        if (std::fgets(buffer, sizeof buffer, file)) line = buffer;
        std::fclose(file);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

// The checks that need one station: the cargo files it would load, the help text it
// reads, and the parts of the installation that switch its crew or cargo off. Gives the
// meshes the module adds to a station as made, before any cargo came aboard.
// A station that cannot be made for a reason of its class file (its module or mesh file
// missing) leaves `stationError`, to be said only when the class file's own check did
// not say why.
std::vector<std::string> CheckWithStation(sim::Host& host, const ProbeScenario& probeScenario,
                                          std::string* stationError, CheckReport& report) {
    std::vector<std::string> stationMeshes;
    std::string error;
    ShuttlePB* probe = nullptr;
    if (!probeScenario.Path().empty() && host.LoadScenario(probeScenario.Path(), &error) &&
        host.Spawn(kProbeName, kStationClassName, "Earth", _V(7.0e6, 0, 0), &error))
        probe = StationProbe(host, kProbeName);
    if (!probe) {
        // A vessel made in part still holds its name until the frame's end.
        if (host.Delete(kProbeName)) host.Step();
        const std::string classFile = ClassFile(kStationClassName);
        std::string written;
        const int line = NearKeyLine(classFile, "Module", &written);
        const std::string consequence =
            "no station can be made, so no scenario's station loads and the check reads the "
            "cargo files alone";
        if (StartsWithByteOrderMark(FirstLine(classFile)))
            report.Add(ShownPath(classFile), 1,
                       ByteOrderMarkText(FirstLine(classFile),
                                         "the simulator does not read line 1's key, and the "
                                         "station's class names no vessel module: " +
                                             consequence));
        else if (line > 0)
            report.Add(ShownPath(classFile), line,
                       "\"" + written + "\" is no key that the simulator reads, so the station's " +
                           "class names no vessel module: " + consequence + "; write Module");
        else if (error.empty())
            report.Add(ShownPath(classFile), 0,
                       "the station's class file names no vessel module (a line \"Module = " +
                           std::string(kStationModule) + "\"): " + consequence);
        else
            *stationError = "the check cannot make a station: " + error;
        CheckCargoFiles(nullptr, report);
        return stationMeshes;
    }
    for (const sim::MeshSlot& slot : host.Find(kProbeName)->meshes)
        if (slot.present && !slot.name.empty()) stationMeshes.push_back(slot.name);
    CheckCargoFiles(probe, report);
    CheckHelpText(*probe, report);
    return stationMeshes;
}

// The parts of the installation that switch the station's crew or cargo off, or make
// every EVA fail.
void CheckCrewAndCargoParts(CheckReport& report) {
    if (CheckCrewModule() != CrewStartResult::Started) {
        report.Add(ShownPath(kCrewModuleFile), 0,
                   "the crew vessel module is missing: the station's crew system is off and no "
                   "member of a VASKCREW line comes aboard; install " +
                       ShownPath(kCrewModuleFile));
    } else {
        sim::VesselClass crewClass;
        if (!sim::LoadVesselClass(kCrewVesselClass, &crewClass, nullptr))
            report.Add(ShownPath(ClassFile(kCrewVesselClass)), 0,
                       "the crew vessel's class file is missing: every EVA and transfer fails "
                       "with \"Misc error with VASK ...\"; install it (with the line \"Module "
                       "= Vask\")");
    }
    if (!platform::FileExists(kCargoMarkerFile))
        report.Add(ShownPath(kCargoMarkerFile), 0,
                   "the cargo system's marker file is missing: the station's cargo system is off "
                   "and no cargo comes aboard; install the cargo system");
}

} // namespace

ShuttlePB* StationProbe(sim::Host& host, const std::string& name) {
    const sim::Vessel* vessel = host.Find(name);
    if (!vessel || !vessel->module || vessel->module->init != &ovcInit) return nullptr;
    return host.Interface<ShuttlePB>(name);
}

const char* CheckUsageText() {
    return "usage: station-sim check [--root DIR] [SCENARIO]...\n";
}

int RunCheck(int argc, char** argv) {
    std::string root = ".";
    std::vector<std::string> scenarios;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::fputs(CheckUsageText(), stdout);
            return kClean;
        }
        if (arg == "--root" || arg.rfind("--root=", 0) == 0) {
            if (arg == "--root" && i + 1 >= argc) return Usage("--root needs a value");
            root = arg == "--root" ? argv[++i] : arg.substr(7);
            if (root.empty()) return Usage("--root needs a value");
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-') return Usage("unknown option " + arg);
        scenarios.push_back(arg);
    }

    sim::Host host;
    host.RegisterModule(kStationModule, &ovcInit, &ovcExit);
    std::string error;
    if (!host.Open(root, &error)) return Usage(error);
    if (scenarios.empty()) scenarios = AllScenarios();

    CheckReport report;
    if (!IsFolder("Config") && !IsFolder("Modules")) {
        report.Add(root, 0,
                   "is no installation (it has no Config or Modules folder); name one with "
                   "--root DIR, e.g. --root build/demo");
        report.Print(stdout);
        return kProblems;
    }
    const ProbeScenario probeScenario;
    // The cargo files first: where the host's class reader passes over a line of one
    // too, the cargo system's reason is the one given.
    CheckCrewAndCargoParts(report);
    std::string stationError;
    const std::vector<std::string> stationMeshes =
        CheckWithStation(host, probeScenario, &stationError, report);
    CheckClassFiles(report);
    CheckMeshFiles(stationMeshes, kStationClassName, report);
    const std::string stationClass = ShownPath("Config\\Vessels\\KorvaneStation.cfg");
    if (!stationError.empty() && !report.HasFile(stationClass))
        report.Add(stationClass, 0, stationError);
    CheckIdentityFiles(report);
    for (const std::string& scenario : scenarios)
        CheckScenario(host, scenario, probeScenario.Path(), report);
    host.Unload();

    report.Print(stdout);
    return report.Count() == 0 ? kClean : kProblems;
}

} // namespace checker
