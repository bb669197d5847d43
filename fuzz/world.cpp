// A whole installation and what is done in it. The input is a short text, one thing a
// line; the custom mutator keeps it well formed and edits its fields as what they are.
//
//   station NAME [dock PORT MATEPORT MATE] [landed]    a station; the lines after it
//     LINE                                             that start with blanks are its
//                                                      scenario block
//   crew NAME near STATION (airlock | X Y Z)          a crew vessel floating there
//   cargo NAME CARGO near STATION X Y Z                a cargo vessel of that cargo file
//   swarm N CARGO near STATION                         N (up to 60) cargo vessels of that
//                                                      file within 25 m of the station
//   tender NAME dock PORT TENDERPORT STATION           a tender (a vessel that takes no
//                                                      crew) docked to the station
//   cargofile NAME                                     Config/Vessels/ZOLB/Cargos/NAME.cfg,
//     LINE                                             its lines (a fuel tank's if none)
//   identity FILENAME                                  an identity file
//   op key KEY [shift] [ctrl] [alt]                    a key on the focus vessel
//   op type TEXT | op escape                           into the open input box
//   op step [N] [SECONDS]                              N steps of that real length
//   op warp FACTOR | op focus NAME
//   op save                                            the save: every number finite
//   op reload [twice]                                  save, load the save (twice) and
//                                                      save again: the same text
//   op delete VESSEL | op unlink CARGOFILE             parts of the installation taken away
//   op delete transfer                                 the transfer vessels in flight
//   op load                                            the world's scenario loaded again
//                                                      into the running host
//   op place VESSEL STATION (airlock | X Y Z)
//   op block (transfer | eva) | op free (...)          an exchange file that cannot be
//                                                      written nor read (a folder in its
//                                                      place), or the file again
//   op keep | op older                                 keep the save; load the kept save
//                                                      after the world went on: everybody
//                                                      is where he was when it was kept
//
// After loading and after every operation: every station's invariants; the census of
// crew, member by member, and of cargo across the world (nobody and nothing lost or
// duplicated, except by an operation that may: the add-crew dialog and the catalogue
// make, the refills use up, a reload leaves out the dead, a deletion takes away); the
// census of mass (every kilogram of cargo and propellant in a slot, a tank or a cargo
// vessel; a refill adds what the cargo it took held); the member E sends out is the one
// selected; a reload gives every member back as he was; a text with no number typed into
// a box changes no consumption setting; a cargo flag that is no number does not become
// 0; the simulator does not end; every number of the save finite; and a reserve or
// setting line whose value is no number at all changes nothing that the same world
// without it would hold.
#include "support/CrewCensus.h"
#include "support/FuzzStation.h"
#include "support/LineMutator.h"
#include "support/MassCensus.h"

#include "sim/Text.h"
#include "crew/CrewVessel.h"
#include "station/ShuttlePB.h"
#include "support/StationInvariants.h"
#include "ui/StationSettings.h"
#include "runner/KeyNames.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr const char* kScenario = "Scenarios/FuzzWorld.scn";
constexpr const char* kPlainScenario = "Scenarios/FuzzWorldPlain.scn";
constexpr const char* kRoundTrip = "Scenarios/FuzzWorldRoundTrip.scn";
constexpr const char* kCargoFolder = "Config/Vessels/ZOLB/Cargos";
constexpr const char* kIdentityFolder = "Config/VASKIdConfig";
constexpr size_t kMaxStations = 6, kMaxVessels = 10, kMaxFiles = 6, kMaxOperations = 48;
// A swarm's cargo vessels, all swarms together.
constexpr int kMaxSwarm = 60;
// A file in the meshes folder that is no mesh, for the cargo files that name it.
constexpr const char* kNotAMesh = "Meshes/NotAMesh.msh";
constexpr int kMaxStepsPerOperation = 30, kMaxSteps = 400;

const fuzzsupport::LineGrammar& Grammar() {
    static const fuzzsupport::LineGrammar grammar{
        {
            {"station {station}"},
            {"station {station} dock {port} {port} {station}"},
            {"station ISS\n  VASKCREW {code}-{name}-{age}-{pulse}-{weight}\n"
             "  VASKCREW {code}-{name}-{age}-{pulse}-{weight}\n"
             "  VASKCREW {code}-{name}-{age}-{pulse}-{weight}"},
            {"station ISS2 dock 0 0 ISS\n  VASKCREW {code}-{name}-{age}-{pulse}-{weight}"},
            {"station ISS\n  VASKCREW {code}-{name}-{age}-{pulse}-{weight}\n"
             "  VASKCREW {code}-{name}-{age}-{pulse}-{weight}\n"
             "station ISS2 dock 0 0 ISS\n  VASKCREW {code}-{name}-{age}-{pulse}-{weight}"},
            {"station {station} landed"},
            {"  VASKCREW {code}-{name}-{age}-{pulse}-{weight}", "station"},
            {"  VASKCREW {code}-{name}-{age}-{pulse}-{weight}", "station"},
            {"  O2_TANK {num}", "station"},
            {"  FOOD_TANK {num}", "station"},
            {"  CFG_MONTH_O2 {num}", "station"},
            {"  CFG_MONTH_FOOD {num}", "station"},
            {"  ZOLB @@{slot},{flag},{flag},{mass},{cargo},", "station"},
            {"  ZOLB @@{slot},{flag},{flag},{mass},{cargo},@@{slot},{flag},{flag},{mass},{cargo},",
             "station"},
            {"  SAVEVAR00 {int}\xa7{num},{int}\xa7{num},", "station"},
            {"  {word} {num}", "station"},
            {"crew Vask_{code}-{name} near {station} airlock"},
            {"crew Vask_{code}-{name} near {station} {coord} {coord} {coord}"},
            {"crew VaskT{station} near {station} airlock"},
            {"cargo CARG{int} {cargo} near {station} 0 0 30"},
            {"cargo CARG{int} {cargo} near {station} {coord} {coord} {coord}"},
            {"cargofile {cargo}"},
            {"cargofile {cargo}\n  ZoDescription = {text}\n  Mass = {mass}\n"
             "  MeshName = CargoFuelTank\n  zoForceName = {word}\n  BEGIN_ATTACHMENT\n"
             "  P  0 0 0  0 1 0  0 0 1  ZOLBCG\n  END_ATTACHMENT"},
            {"  Mass = {mass}", "cargofile"},
            {"  ZoDescription = {text}", "cargofile"},
            {"identity vask{code}-{name}-{code}.cfg"},
            {"op key {key} {mods}"},
            {"op key {key} {mods}"},
            {"op key {key}\nop key {key}"},
            {"op key 9\nop key 9 shift"},
            {"op key C"},
            {"op type {text}"},
            {"op escape"},
            {"op step {steps} {dt}"},
            {"op step {steps}"},
            {"op warp {warp}"},
            {"op focus {station}"},
            {"op save"},
            {"op reload"},
            {"op reload twice"},
            {"op delete {station}"},
            {"op delete CARG{int}"},
            {"op unlink {cargo}"},
            {"op place Vask_{code}-{name} {station} airlock"},
            {"station Station_With_A_Name_Longer_Than_33_Chars\n"
             "  VASKCREW {code}-{name}-{age}-{pulse}-{weight}\n"
             "station Station_With_A_Name_Longer_Than_33_Chars_B dock 0 0 "
             "Station_With_A_Name_Longer_Than_33_Chars"},
            {"swarm {swarm} {cargo} near {station}"},
            {"station ISS\n  PRPLEVEL 0:0\n  O2_TANK {num}\n  FOOD_TANK {num}\n"
             "swarm {swarm} {cargo} near ISS\nop key S ctrl\nop key O ctrl\nop key F ctrl"},
            {"op key 1\nop key E"},
            {"op key M\nop step\nop type {text}\nop step\nop type {text}\nop step\n"
             "op type {text}\nop step\nop reload"},
            {"station {station}\n  VASKCREW {code}-Bob-{age}-68-90\n  VASKCREW "
             "{code}-Bob-{age}-72-60"},
            {"station ISS\n  VASKCREW {code}-{name}-{age}-{pulse}-{weight}\n"
             "  VASKCREW {code}-{name}-{age}-{pulse}-{weight}\n"
             "station ISS2 dock 0 0 ISS\n  VASKCREW {code}-{name}-{age}-{pulse}-{weight}\n"
             "tender Tender1 dock 1 0 ISS"},
            {"op key NumPlus\nop key E\nop step {steps} {dt}\nop delete transfer"},
            {"op focus {station}\nop key E\nop step {steps} {dt}"},
            {"op key E\nop delete {station}\nop step {steps}"},
            {"op warp {warp}\nop key E\nop step {steps} {dt}"},
            {"op key F shift\nop type {text}"},
            {"op key O shift\nop type {text}"},
            {"  ZOLB @@0,1,1,{mass},FuelNoMesh,\ncargofile FuelNoMesh\n"
             "  ZoDescription = Fuel, a mesh that is none\n  Mass = 400\n  MeshName = NotAMesh\n"
             "  BEGIN_ATTACHMENT\n  P  0 0 0  0 1 0  0 0 1  ZOLBCG\n  END_ATTACHMENT\n"
             "op key C shift",
             "station"},
            {"  ZOLB @@0,1,1,{mass},FuelLowerMesh,\ncargofile FuelLowerMesh\n"
             "  ZoDescription = Fuel, lower-case mesh first\n  Mass = 400\n  meshname = Missing\n"
             "  MeshName = CargoFuelTank\n  BEGIN_ATTACHMENT\n  P  0 0 0  0 1 0  0 0 1  ZOLBCG\n"
             "  END_ATTACHMENT\nop key C shift",
             "station"},
            {"swarm {swarm} FuelTank near ISS"},
            {"  PRPLEVEL 0:0", "station"},
            {"  PRPLEVEL 0:{num}", "station"},
            {"  VASKCREW Capt-Bob-60-68-90\n  VASKCREW Sci-Bob-25-72-60", "station"},
            {"  VASKCREW {code}-{name}-{age}-{pulse}-{weight}\n"
             "  VASKCREW {code}-{name}-{age}-{pulse}-{weight}",
             "station"},
            {"tender Tender1 dock {port} 0 {station}"},
            {"op delete transfer"},
            {"op load"},
            {"cargofile {cargo}\n  ZoDescription = Fuel, a mesh that is none\n  Mass = {mass}\n"
             "  MeshName = NotAMesh\n  BEGIN_ATTACHMENT\n"
             "  P  0 0 0  0 1 0  0 0 1  ZOLBCG\n  END_ATTACHMENT"},
            {"cargofile {cargo}\n  ZoDescription = Fuel, lower-case mesh first\n  Mass = {mass}\n"
             "  meshname = Missing\n  MeshName = CargoFuelTank\n  BEGIN_ATTACHMENT\n"
             "  P  0 0 0  0 1 0  0 0 1  ZOLBCG\n  END_ATTACHMENT"},
            {"op key S ctrl"},
            {"op key C shift"},
            {"op block transfer"},
            {"op block eva"},
            {"op free transfer"},
            {"op free eva"},
            {"op keep"},
            {"op older"},
        },
        28,
        true,
        true};
    return grammar;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// A name that the scenario reader takes as one vessel or one file name.
bool UsableVesselName(const std::string& name) {
    if (name.empty() || name.size() > 60) return false;
    for (char c : name)
        if (c == ':' || c == ' ' || c == ';' || static_cast<unsigned char>(c) < 32) return false;
    return true;
}

bool UsableFileName(const std::string& name) {
    return UsableVesselName(name) && name != "." && name != ".." &&
           name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

double Number(const std::string& text, double fallback) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && std::isfinite(value) ? value : fallback;
}

// A value with no number at its start: neither digits nor NaN nor infinity.
bool NoNumberAtAll(const std::string& value) {
    char* end = nullptr;
    std::strtod(value.c_str(), &end);
    return end == value.c_str();
}

struct Station {
    std::string name;
    std::vector<std::string> block;
    int dockPort = -1, matePort = 0;
    std::string mate;
    bool landed = false;
};

struct Floating {
    std::string name, className, near;
    bool airlock = false;
    VECTOR3 offset{};
};

struct CargoFile {
    std::string name;
    std::vector<std::string> lines;
};

struct Tender {
    std::string name;
    int port = 0, matePort = 0;
    std::string mate;
};

struct World {
    std::vector<Station> stations;
    std::vector<Floating> vessels;
    std::vector<Floating> swarm;
    std::vector<Tender> tenders;
    std::vector<CargoFile> cargoFiles;
    std::vector<std::string> identities;
    std::vector<std::vector<std::string>> operations;
};

VECTOR3 Offset(const std::vector<std::string>& w, size_t at) {
    return _V(at < w.size() ? Number(w[at], 0) : 0, at + 1 < w.size() ? Number(w[at + 1], 0) : 0,
              at + 2 < w.size() ? Number(w[at + 2], 0) : 0);
}

World Decode(const uint8_t* data, size_t size) {
    World world;
    // The block that indented lines go to: a station's or a cargo file's.
    std::vector<std::string>* block = nullptr;
    for (const std::string& line : fuzzsupport::SplitLines(data, size)) {
        if (!line.empty() && line[0] == ' ') {
            if (block) {
                const size_t start = line.find_first_not_of(' ');
                if (start != std::string::npos && !fuzzsupport::EndsVesselBlock(line))
                    block->push_back(line.substr(start));
            }
            continue;
        }
        block = nullptr;
        const std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        if (w[0] == "station" && w.size() >= 2 && world.stations.size() < kMaxStations &&
            UsableVesselName(w[1])) {
            Station s;
            s.name = w[1];
            for (size_t i = 2; i < w.size(); ++i) {
                if (w[i] == "landed") s.landed = true;
                if (w[i] == "dock" && i + 3 < w.size()) {
                    s.dockPort = std::atoi(w[i + 1].c_str());
                    s.matePort = std::atoi(w[i + 2].c_str());
                    s.mate = w[i + 3];
                }
            }
            world.stations.push_back(s);
            block = &world.stations.back().block;
        } else if ((w[0] == "crew" || w[0] == "cargo") && w.size() >= 4 &&
                   world.vessels.size() < kMaxVessels && UsableVesselName(w[1])) {
            Floating f;
            f.name = w[1];
            size_t near = 2;
            if (w[0] == "cargo") {
                if (!UsableVesselName(w[2])) continue;
                f.className = std::string("ZOLB\\Cargos\\") + w[2];
                near = 3;
            } else {
                f.className = "Vask";
            }
            if (near + 1 >= w.size() || w[near] != "near") continue;
            f.near = w[near + 1];
            f.airlock = near + 2 < w.size() && w[near + 2] == "airlock";
            f.offset = Offset(w, near + 2);
            world.vessels.push_back(f);
        } else if (w[0] == "swarm" && w.size() >= 5 && w[3] == "near" && UsableVesselName(w[2])) {
            const int count = std::atoi(w[1].c_str());
            for (int k = 0; k < count && world.swarm.size() < kMaxSwarm; ++k) {
                // A grid of 4 x 4 x 4 places 8 m apart, all within 21 m of the station.
                Floating f;
                f.name = "SWRM" + std::to_string(world.swarm.size());
                f.className = std::string("ZOLB\\Cargos\\") + w[2];
                f.near = w[4];
                const int at = static_cast<int>(world.swarm.size());
                f.offset = _V((at % 4) * 8.0 - 12, (at / 4 % 4) * 8.0 - 12, (at / 16) * 8.0 - 12);
                world.swarm.push_back(f);
            }
        } else if (w[0] == "tender" && w.size() >= 6 && w[2] == "dock" &&
                   world.tenders.size() < 2 && UsableVesselName(w[1]) && UsableVesselName(w[5])) {
            world.tenders.push_back({w[1], std::atoi(w[3].c_str()), std::atoi(w[4].c_str()), w[5]});
        } else if (w[0] == "cargofile" && w.size() >= 2 && world.cargoFiles.size() < kMaxFiles &&
                   UsableFileName(w[1])) {
            world.cargoFiles.push_back({w[1], {}});
            block = &world.cargoFiles.back().lines;
        } else if (w[0] == "identity" && w.size() >= 2 && world.identities.size() < kMaxFiles &&
                   UsableFileName(w[1])) {
            world.identities.push_back(w[1]);
        } else if (w[0] == "op" && w.size() >= 2 && world.operations.size() < kMaxOperations) {
            std::vector<std::string> op(w.begin() + 1, w.end());
            // A typed text is the rest of the line as it stands.
            if (op[0] == "type") {
                const size_t at = line.find("type");
                op.resize(1);
                op.push_back(at + 5 <= line.size() ? line.substr(at + 5) : std::string());
            }
            world.operations.push_back(op);
        }
    }
    return world;
}

std::string CargoFileText(const CargoFile& file) {
    if (file.lines.empty())
        return "ZoDescription = Fuzzed cargo 500 kg\nMass = 500\nSize = 1.5\n"
               "MeshName = CargoFuelTank\nzoForceName = FUEL\nBEGIN_ATTACHMENT\n"
               "P  0 0 0  0 1 0  0 0 1  ZOLBCG\nEND_ATTACHMENT\n";
    std::string text;
    for (const std::string& line : file.lines)
        text += line + "\n";
    return text;
}

// The world's scenario, with or without the reserve lines that hold no number.
std::string ScenarioText(const World& world, bool withNonNumbers) {
    std::string text = "BEGIN_ENVIRONMENT\n  Body Earth\n  Date MJD 60000.000000\n"
                       "END_ENVIRONMENT\n\nBEGIN_FOCUS\n  Ship " +
                       world.stations[0].name + "\nEND_FOCUS\n\nBEGIN_SHIPS\n";
    auto positionOf = [&](const std::string& name) {
        for (size_t i = 0; i < world.stations.size(); ++i)
            if (world.stations[i].name == name) return static_cast<double>(i) * 300.0;
        return 0.0;
    };
    for (size_t i = 0; i < world.stations.size(); ++i) {
        const Station& s = world.stations[i];
        text += s.name + ":KorvaneStation\n";
        if (s.landed)
            text += "  STATUS Landed Earth\n  POS 10.0 " + std::to_string(i) + ".0\n  HEADING 0\n";
        else
            text += "  STATUS Orbiting Earth\n  RPOS 6771000 0 " + std::to_string(i * 300) +
                    "\n  RVEL 0 0 0\n";
        if (s.dockPort >= 0)
            text += "  DOCKINFO " + std::to_string(s.dockPort) + ":" + std::to_string(s.matePort) +
                    "," + s.mate + "\n";
        for (const std::string& line : s.block) {
            const std::vector<std::string> w = Words(line);
            const bool reserve =
                w.size() >= 1 && (w[0] == "O2_TANK" || w[0] == "FOOD_TANK" ||
                                  w[0] == "CFG_MONTH_O2" || w[0] == "CFG_MONTH_FOOD");
            const std::string value = w.size() >= 2 ? line.substr(line.find(w[1])) : "";
            if (!withNonNumbers && reserve && NoNumberAtAll(value)) continue;
            text += "  " + line + "\n";
        }
        text += "END\n";
    }
    std::vector<Floating> floating = world.vessels;
    floating.insert(floating.end(), world.swarm.begin(), world.swarm.end());
    for (const Floating& f : floating) {
        const double base = positionOf(f.near);
        std::ostringstream position;
        position.precision(17);
        position << "  RPOS " << 6771000.0 + f.offset.x << " " << f.offset.y << " "
                 << base + f.offset.z << "\n";
        text += f.name + ":" + f.className + "\n  STATUS Orbiting Earth\n" + position.str() +
                "  RVEL 0 0 0\nEND\n";
    }
    for (const Tender& t : world.tenders)
        text += t.name + ":Tender\n  STATUS Orbiting Earth\n  RPOS 6771000 40 " +
                std::to_string(positionOf(t.mate)) + "\n  RVEL 0 0 0\n  DOCKINFO " +
                std::to_string(t.matePort) + ":" + std::to_string(t.port) + "," + t.mate +
                "\nEND\n";
    text += "END_SHIPS\n";
    return text;
}

bool HasNonNumberLine(const World& world) {
    for (const Station& s : world.stations)
        for (const std::string& line : s.block) {
            const std::vector<std::string> w = Words(line);
            if (w.empty()) continue;
            if (w[0] != "O2_TANK" && w[0] != "FOOD_TANK" && w[0] != "CFG_MONTH_O2" &&
                w[0] != "CFG_MONTH_FOOD")
                continue;
            if (NoNumberAtAll(w.size() >= 2 ? line.substr(line.find(w[1])) : "")) return true;
        }
    return false;
}

// The files of the previous input go, the demo's cargo files come back.
std::vector<std::string> gWrittenFiles;

void ResetInstallation() {
    for (const std::string& file : gWrittenFiles)
        fuzzsupport::RemoveInstallFile(file);
    gWrittenFiles.clear();
    for (const char* record :
         {"Config/VasktmpT.cfg", "Config/Vasktmp.cfg", "config/VasktmpT.cfg", "config/Vasktmp.cfg"})
        fuzzsupport::RemoveInstallFile(record);
    std::error_code ignored;
    const fs::path demo = fs::path(STATION_SOURCE_DIR "/demo") / kCargoFolder;
    for (const auto& entry : fs::directory_iterator(demo, ignored))
        fs::copy_file(entry.path(),
                      fuzzsupport::InstallPath(kCargoFolder) + "/" +
                          entry.path().filename().string(),
                      fs::copy_options::skip_existing, ignored);
    fuzzsupport::WriteInstallFile(kNotAMesh, "not a mesh\n");
}

void WriteFile(const std::string& relative, const std::string& content) {
    fuzzsupport::WriteInstallFile(relative, content);
    gWrittenFiles.push_back(relative);
}

// Every number in the lines of the save that hold numbers only.
std::string CheckFiniteSave(const std::string& save) {
    static const char* const kNumericKeys[] = {
        "RPOS",    "RVEL",      "AROT",         "VROT",           "POS",     "HEADING",
        "O2_TANK", "FOOD_TANK", "CFG_MONTH_O2", "CFG_MONTH_FOOD", "PRPLEVEL"};
    std::istringstream in(save);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        bool numeric = false;
        for (const char* key : kNumericKeys)
            numeric = numeric || w[0] == key;
        const bool packed = w[0].rfind("SAVEVAR", 0) == 0;
        if (!numeric && !packed) continue;
        std::string values = line.substr(line.find(w[0]) + w[0].size());
        for (char& c : values)
            if (c == ':' || c == ',' || c == '\xa7') c = ' ';
        for (const std::string& value : Words(values)) {
            char* end = nullptr;
            const double number = std::strtod(value.c_str(), &end);
            if (end != value.c_str() && !std::isfinite(number))
                return "the save holds a number that is not finite: \"" + line + "\"";
        }
    }
    return "";
}

// The cargo aboard and flying, and what an operation may make or take.
struct CargoAllowance {
    int made = 0, removed = 0;
    bool consumed = false;
};

int CountCargo(sim::Host& host, const std::vector<std::string>& stations) {
    return testsupport::TakeCensus(host, stations).Cargo();
}

class Run {
  public:
    Run(const World& world) : world_(world), host_(fuzzsupport::Host()) {}

    int Go() {
        if (world_.stations.empty()) return 0;
        // The stand-in sound engine, as an installation with it has: the stations then
        // register and play their sounds.
        static const bool withSound = [this] {
            std::string error;
            return host_.LoadPlugin("Tembrel", &error);
        }();
        (void)withSound;
        ResetInstallation();
        for (const CargoFile& file : world_.cargoFiles)
            WriteFile(std::string(kCargoFolder) + "/" + file.name + ".cfg", CargoFileText(file));
        for (const std::string& identity : world_.identities)
            WriteFile(std::string(kIdentityFolder) + "/" + identity, "");

        if (HasNonNumberLine(world_)) {
            if (!Load(ScenarioText(world_, false), kPlainScenario)) return 0;
            plainSave_ = StationBlocks();
        }
        if (!Load(ScenarioText(world_, true), kScenario)) return 0;
        // A scenario with a vessel whose class mesh the simulator cannot read ends it
        // while loading: the scenario's fault, not the station's.
        if (host_.Ended()) return 0;
        if (!plainSave_.empty() && StationBlocks() != plainSave_)
            fuzzsupport::Die("load: a reserve line without a number changed the station: " +
                             FirstDifference(plainSave_, StationBlocks()));
        Place();
        stations_ = fuzzsupport::StationNames();
        census_.Reset(host_, stations_);
        cargo_ = CountCargo(host_, stations_);
        mass_ = testsupport::TakeMassCensus(host_, stations_);
        Check("load");
        CheckCargoFlags();

        for (const std::vector<std::string>& op : world_.operations) {
            // An end after the last vessel went or in a load is no fault (the check after
            // every operation judges any other end), but the world is over.
            if (!host_.FocusVessel() || host_.Ended()) break;
            Operate(op);
            if (stepsLeft_ <= 0) break;
        }
        if (host_.Ended()) return 0;
        // The world settles for a second: what is on its way arrives, under the census.
        if (host_.FocusVessel()) {
            host_.SetStepLength(0.1);
            Operate({"step", "10"});
        }
        if (host_.OpenInputBox()) host_.Escape();
        if (!unlinked_ && !host_.Ended()) fuzzsupport::CheckAll("world");
        return 0;
    }

  private:
    bool Load(const std::string& text, const char* path) {
        host_.SetSeed(1);
        host_.SetWarp(1);
        host_.SetStepLength(0.1);
        fuzzsupport::WriteInstallFile(path, text);
        std::string error;
        return host_.LoadScenario(path, &error) && !fuzzsupport::StationNames().empty();
    }

    std::string StationBlocks() {
        std::string text;
        for (const std::string& name : fuzzsupport::StationNames())
            if (ShuttlePB* s = host_.Interface<ShuttlePB>(name))
                text += name + "\n" + testsupport::StationBlock(*s);
        return text;
    }

    static std::string FirstDifference(const std::string& a, const std::string& b) {
        std::istringstream x(a), y(b);
        std::string p, q;
        while (true) {
            const bool more = static_cast<bool>(std::getline(x, p));
            const bool other = static_cast<bool>(std::getline(y, q));
            if (!more && !other) return "(none)";
            if (!more) p = "(end)";
            if (!other) q = "(end)";
            if (p != q) return "\"" + p + "\" became \"" + q + "\"";
        }
    }

    ShuttlePB* StationNamed(const std::string& name) {
        const sim::Vessel* v = host_.Find(name);
        return v && !v->killPending && v->className == "KorvaneStation"
                   ? static_cast<ShuttlePB*>(v->iface)
                   : nullptr;
    }

    // A member as the roster holds him: function, name and age.
    static std::string MemberAt(const ShuttlePB& s, int i) {
        return std::string(s.Crew().GetCrewFunctionByIndex(i)) + " \"" +
               s.Crew().GetCrewNameByIndex(i) + "\" aged " +
               std::to_string(s.Crew().GetCrewAgeByIndex(i));
    }

    std::multiset<std::string> Roster(const std::string& station, bool livingOnly) {
        std::multiset<std::string> members;
        if (ShuttlePB* s = StationNamed(station))
            for (int i = 0; i < s->Crew().GetCrewCount(); ++i)
                if (!livingOnly || s->Crew().GetCrewPulseByIndex(i) != 0)
                    members.insert(station + ": " + MemberAt(*s, i));
        return members;
    }

    std::multiset<std::string> Rosters() {
        std::multiset<std::string> all;
        for (const std::string& name : stations_) {
            const std::multiset<std::string> one = Roster(name, true);
            all.insert(one.begin(), one.end());
        }
        return all;
    }

    std::string Settings() {
        std::ostringstream out;
        for (const std::string& name : stations_)
            if (ShuttlePB* s = StationNamed(name))
                out << name << " " << s->Oxygen().Months() << " " << s->Food().Months() << "\n";
        return out.str();
    }

    // A cargo entry whose usable flag is no number must not become a slot that holds its
    // cargo but can never be released: refused, or read as the cargo it is.
    void CheckCargoFlags() {
        for (const Station& station : world_.stations) {
            std::map<int, int> entries; // slot -> entries naming it
            std::vector<int> malformed;
            for (const std::string& line : station.block) {
                if (line.rfind("ZOLB", 0) != 0) continue;
                for (size_t at = line.find("@@"); at != std::string::npos;
                     at = line.find("@@", at + 2)) {
                    std::vector<std::string> fields;
                    std::string field;
                    for (size_t i = at + 2; i < line.size() && line.compare(i, 2, "@@") != 0; ++i) {
                        if (line[i] == ',') {
                            fields.push_back(field);
                            field.clear();
                        } else {
                            field += line[i];
                        }
                    }
                    if (fields.size() < 3) continue;
                    char* end = nullptr;
                    const long slot = std::strtol(fields[0].c_str(), &end, 10);
                    if (fields[0].empty() || *end != '\0' || slot < 0 || slot >= kCargoSlots)
                        continue;
                    ++entries[static_cast<int>(slot)];
                    if (NoNumberAtAll(fields[1])) malformed.push_back(static_cast<int>(slot));
                }
            }
            ShuttlePB* s = StationNamed(station.name);
            if (!s) continue;
            for (int slot : malformed) {
                const CargoSlot* cargo = s->Cargo().GetSlot(slot);
                if (entries[slot] == 1 && cargo->occupied && !cargo->usable)
                    fuzzsupport::Die("load, " + station.name + ": the cargo of slot " +
                                     std::to_string(slot) + " (" + cargo->cargoName +
                                     ") is aboard in a slot made unusable by a flag that is "
                                     "no number");
            }
        }
    }

    // A transfer under way: who sends whom to which station.
    struct Transfer {
        std::string sender, member, vessel, receiver;
        int aboard = 0; // how often the member's name is on the sender's roster
    };

    int OnRoster(const std::string& station, const std::string& member) {
        int count = 0;
        if (ShuttlePB* s = StationNamed(station))
            for (int i = 0; i < s->Crew().GetCrewCount(); ++i)
                count += member == s->Crew().GetCrewNameByIndex(i);
        return count;
    }

    // The one transfer under way whose vessel flies to one station that could take him:
    // a station with a free seat, while the transfer record can be written and read.
    std::vector<Transfer> TransfersUnderWay() {
        std::vector<Transfer> transfers;
        int pending = 0;
        for (const std::string& name : stations_) {
            ShuttlePB* s = StationNamed(name);
            if (!s || !s->Crew().HasPendingTransfer()) continue;
            ++pending;
            Transfer t{name, s->Crew().GetPendingTransferName(),
                       s->Crew().GetPendingTransferVessel(), "", 0};
            const sim::Vessel* vessel = host_.Find(t.vessel);
            if (!vessel || vessel->killPending) continue;
            int receivers = 0;
            for (const std::string& other : stations_) {
                char addressed[kObjectNameChars + 1];
                MakeTransferVesselName(other.c_str(), addressed, sizeof addressed);
                if (other != name && t.vessel == addressed) {
                    t.receiver = other;
                    ++receivers;
                }
            }
            ShuttlePB* r = receivers == 1 ? StationNamed(t.receiver) : nullptr;
            if (!r || r->Crew().GetCrewCount() >= kStationSeats) continue;
            t.aboard = OnRoster(name, t.member);
            transfers.push_back(t);
        }
        if (pending != 1 || transferBlocked_) transfers.clear();
        return transfers;
    }

    // A member back with his sender although the station he flew to lived on with a free
    // seat: that station never got its chance to take him, whatever the warp.
    void CheckTransfersTaken(const std::vector<Transfer>& transfers, const std::string& when) {
        for (const Transfer& t : transfers) {
            ShuttlePB* s = StationNamed(t.sender);
            ShuttlePB* r = StationNamed(t.receiver);
            if (!s || !r || s->Crew().HasPendingTransfer()) continue;
            if (OnRoster(t.sender, t.member) > t.aboard &&
                r->Crew().GetCrewCount() < kStationSeats && OnRoster(t.receiver, t.member) == 0)
                fuzzsupport::Die(when + " at warp " + std::to_string(host_.Warp()) + ": " +
                                 t.sender + "'s transfer of \"" + t.member + "\" came back, " +
                                 t.receiver + " with a free seat never took him");
        }
    }

    // Crew vessels meant for an airlock are put in its box, as a member flying back in.
    void Place() {
        for (const Floating& f : world_.vessels)
            if (f.airlock) PlaceInAirlock(f.name, f.near);
    }

    void PlaceInAirlock(const std::string& name, const std::string& stationName) {
        const sim::Vessel* vessel = host_.Find(stationName);
        ShuttlePB* station = vessel && vessel->className == "KorvaneStation"
                                 ? static_cast<ShuttlePB*>(vessel->iface)
                                 : nullptr;
        if (!station || station->ActiveDock() < 0 || station->ActiveDock() >= kMaxDockPorts) return;
        const DockPortRow row = station->DockPort(station->ActiveDock());
        std::string error;
        host_.Place(name, stationName,
                    _V((row.airlockBox[0] + row.airlockBox[1]) / 2,
                       (row.airlockBox[2] + row.airlockBox[3]) / 2,
                       (row.airlockBox[4] + row.airlockBox[5]) / 2),
                    &error);
    }

    void Check(const std::string& when) {
        // The simulator ends its session when the last vessel is deleted, on purpose; any
        // other end (a class or mesh it cannot read) is a fault.
        if (host_.Ended() && host_.EndReason().find("last vessel was deleted") == std::string::npos)
            fuzzsupport::Die(when + ": the simulator ended: " + host_.EndReason());
        fuzzsupport::CheckStations(when.c_str());
        fuzzsupport::Require(CheckFiniteSave(host_.SaveText()), when.c_str());
    }

    void Operate(const std::vector<std::string>& op) {
        const std::string& what = op[0];
        fuzzsupport::CrewAllowance crew;
        CargoAllowance cargo;
        testsupport::MassAllowance mass;
        testsupport::MassCensus massBefore = mass_;
        std::string when = "op";
        for (const std::string& word : op)
            when += " " + word.substr(0, 40);
        bool reloaded = false;

        if (host_.OpenInputBox() && what != "type" && what != "escape" && what != "step") {
            // A key while a box is open goes to the box; the target closes it first, as
            // a user would.
            host_.Escape();
        }
        // The simulator takes keys after the frame's deletions: a vessel deleted by
        // someone else (in a step) is gone when the next key comes, so the keys wait
        // until a step has ended the frame of an "op delete".
        if ((what == "key" || what == "type") && deletedInFrame_) return;
        if (what == "key" && op.size() >= 2) {
            std::string chord;
            for (size_t i = 2; i < op.size(); ++i) {
                if (op[i] == "shift") chord += "Shift+";
                if (op[i] == "ctrl") chord += "Ctrl+";
                if (op[i] == "alt") chord += "Alt+";
            }
            runner::KeyPress key;
            if (!runner::ParseKeyChord(chord + op[1], &key)) return;
            testsupport::Allowance allow;
            testsupport::AllowForKey(key.code, key.shift, key.ctrl, allow);
            cargo.made = allow.cargoMade;
            cargo.consumed = allow.cargoConsumed;
            const std::string focus = host_.FocusVessel()->name;
            mass = testsupport::MassAllowanceForKey(key.code, key.shift, key.ctrl, focus);
            const bool crewKey = key.code == OAPI_KEY_E && !key.shift && !key.ctrl && !key.alt;
            ShuttlePB* station = crewKey ? StationNamed(focus) : nullptr;
            const int selected = station ? station->SelectedCrewIndex() : -1;
            const std::string chosen =
                station && selected >= 0 && selected < station->Crew().GetCrewCount()
                    ? focus + ": " + MemberAt(*station, selected)
                    : std::string();
            const std::multiset<std::string> rosterBefore =
                station ? Roster(focus, false) : std::multiset<std::string>();
            host_.PressKey(key.code, key.shift, key.ctrl, key.alt);
            // Whoever the player selected is who goes.
            if (station && !chosen.empty()) {
                const std::multiset<std::string> rosterAfter = Roster(focus, false);
                for (const std::string& member : rosterBefore)
                    if (rosterBefore.count(member) > rosterAfter.count(member) && member != chosen)
                        fuzzsupport::Die(when + ": " + member + " left, but " + chosen +
                                         " was selected");
            }
        } else if (what == "type") {
            const std::string text = op.size() >= 2 ? op[1] : "";
            const std::string settings = Settings();
            host_.TypeText(text);
            if (NoNumberAtAll(text) && Settings() != settings)
                fuzzsupport::Die(when + ": a text with no number changed a consumption setting:\n" +
                                 settings + "became\n" + Settings());
        } else if (what == "escape") {
            host_.Escape();
        } else if (what == "step") {
            int steps = op.size() >= 2 ? std::atoi(op[1].c_str()) : 1;
            steps = steps < 1 ? 1 : (steps > kMaxStepsPerOperation ? kMaxStepsPerOperation : steps);
            if (op.size() >= 3) {
                const double length = Number(op[2], 0.1);
                host_.SetStepLength(length > 1e-6 && length <= 10 ? length : 0.1);
            }
            testsupport::Allowance allow;
            testsupport::AllowForStep(host_, stations_, allow);
            crew.membersMade = allow.membersMade + mayComeAboard_;
            mayComeAboard_ = 0;
            mass.kind = testsupport::MassAllowance::Kind::Step;
            // A station deleted by an operation runs until the frame's end, as in the
            // simulator: a member coming back from EVA that it takes aboard meanwhile ends
            // with it. A member sent across in transfer is not lost so: his sender keeps
            // him until a station that lives on has him.
            bool dyingStation = false;
            for (int i = 0; i < host_.VesselCount(); ++i)
                dyingStation = dyingStation || (host_.VesselAt(i)->killPending &&
                                                host_.VesselAt(i)->className == "KorvaneStation");
            if (dyingStation)
                for (int i = 0; i < host_.VesselCount(); ++i)
                    if (host_.VesselAt(i)->className == "Vask" &&
                        host_.VesselAt(i)->name.rfind("VaskT", 0) != 0)
                        crew.removed.push_back(census_.IdentityOf(host_.VesselAt(i)->name));
            stepsLeft_ -= steps;
            const std::vector<Transfer> transfers = TransfersUnderWay();
            host_.Step(steps);
            deletedInFrame_ = false;
            CheckTransfersTaken(transfers, when);
        } else if (what == "warp" && op.size() >= 2) {
            host_.SetWarp(Number(op[1], 1));
        } else if (what == "focus" && op.size() >= 2) {
            host_.Focus(op[1]);
        } else if (what == "save") {
            // The check after every operation reads the save.
        } else if (what == "reload") {
            if (unlinked_ && !ReloadableWithoutFiles()) return;
            mass.kind = unlinked_ ? testsupport::MassAllowance::Kind::Any
                                  : testsupport::MassAllowance::Kind::Reload;
            const std::multiset<std::string> members = Rosters();
            Reload(op.size() >= 2 && op[1] == "twice", when);
            stations_ = fuzzsupport::StationNames();
            if (Rosters() != members)
                fuzzsupport::Die(when + ": the members aboard changed in a reload: " +
                                 Difference(members, Rosters()));
            crew.deadDropped = true;
            cargo.consumed = unlinked_;
            reloaded = true;
        } else if (what == "delete" && op.size() == 2 && op[1] == "transfer") {
            for (int i = 0; i < host_.VesselCount(); ++i) {
                const sim::Vessel* v = host_.VesselAt(i);
                if (v->className == "Vask" && v->name.rfind("VaskT", 0) == 0)
                    Delete(v->name, crew, cargo, mass);
            }
        } else if (what == "delete" && op.size() >= 2) {
            Delete(op[1], crew, cargo, mass);
        } else if (what == "load") {
            // Another scenario into the running host: the world as the input made it.
            if (!Load(ScenarioText(world_, true), kScenario) || host_.Ended()) return;
            Place();
            stations_ = fuzzsupport::StationNames();
            census_.Reset(host_, stations_);
            cargo_ = CountCargo(host_, stations_);
            mass.kind = testsupport::MassAllowance::Kind::Any;
        } else if (what == "unlink" && op.size() >= 2 && UsableFileName(op[1])) {
            // A class file taken from under a vessel of its class would make the save one
            // that the simulator refuses; only cargo aboard is left without its file.
            for (int i = 0; i < host_.VesselCount(); ++i)
                if (sim::EqualNoCase(host_.VesselAt(i)->className,
                                     std::string("ZOLB\\Cargos\\") + op[1]))
                    return;
            fuzzsupport::RemoveInstallFile(std::string(kCargoFolder) + "/" + op[1] + ".cfg");
            unlinked_ = true;
        } else if ((what == "block" || what == "free") && op.size() >= 2) {
            const std::string file = op[1] == "eva" ? "Config/Vasktmp.cfg" : "Config/VasktmpT.cfg";
            fuzzsupport::RemoveInstallFile(file);
            if (what == "block") fuzzsupport::WriteInstallFile(file + "/keep", "");
            if (op[1] != "eva") transferBlocked_ = what == "block";
        } else if (what == "keep") {
            // A save without a cargo file that it names does not load again.
            if (unlinked_) return;
            kept_ = host_.SaveText();
            keptCensus_ = census_;
            keptCargo_ = cargo_;
            keptMass_ = mass_;
        } else if (what == "older") {
            if (kept_.empty() || unlinked_) return;
            fuzzsupport::WriteInstallFile(kRoundTrip, kept_);
            std::string error;
            if (!host_.LoadScenario(fuzzsupport::InstallPath(kRoundTrip), &error))
                fuzzsupport::Die(when + ": the kept save does not load: " + error);
            // Everybody and everything is where the kept save had them.
            census_ = keptCensus_;
            cargo_ = keptCargo_;
            massBefore = keptMass_;
            mass.kind = testsupport::MassAllowance::Kind::Reload;
            crew.deadDropped = true;
        } else if (what == "place" && op.size() >= 3) {
            if (op.size() >= 4 && op[3] == "airlock") {
                PlaceInAirlock(op[1], op[2]);
            } else {
                std::string error;
                host_.Place(op[1], op[2], Offset(op, 3), &error);
            }
        } else {
            return;
        }

        stations_ = fuzzsupport::StationNames();
        Check(when);
        const std::string lost = census_.Update(host_, stations_, crew);
        if (!lost.empty()) fuzzsupport::Die(when + ": " + lost);
        const int now = CountCargo(host_, stations_);
        // Without its file, cargo aboard may not come back from a reload or a release.
        const int lowest = cargo.consumed || unlinked_ ? 0 : cargo_ - cargo.removed;
        if (now < lowest || now > cargo_ + cargo.made)
            fuzzsupport::Die(when + ": " + std::to_string(cargo_) + " cargo became " +
                             std::to_string(now));
        cargo_ = now;
        (void)reloaded;
        const testsupport::MassCensus massAfter = testsupport::TakeMassCensus(host_, stations_);
        const std::string massFailure = testsupport::CheckMass(massBefore, massAfter, mass);
        if (!massFailure.empty()) fuzzsupport::Die(when + ": " + massFailure);
        mass_ = massAfter;
    }

    static std::string Difference(const std::multiset<std::string>& before,
                                  const std::multiset<std::string>& after) {
        std::string text;
        for (const std::string& member : before)
            if (before.count(member) > after.count(member) &&
                text.find(member) == std::string::npos)
                text += member + " is gone; ";
        for (const std::string& member : after)
            if (after.count(member) > before.count(member) &&
                text.find(member) == std::string::npos)
                text += member + " came; ";
        return text;
    }

    // A cargo released without its file flies as a vessel of a class the simulator no
    // longer has, and a save holding it does not load.
    bool ReloadableWithoutFiles() {
        for (int i = 0; i < host_.VesselCount(); ++i) {
            const std::string& cls = host_.VesselAt(i)->className;
            if (cls.rfind("ZOLB\\Cargos\\", 0) == 0 &&
                !fs::exists(fuzzsupport::InstallPath(std::string(kCargoFolder) + "/" +
                                                     cls.substr(12) + ".cfg")))
                return false;
        }
        return true;
    }

    void Reload(bool twice, const std::string& when) {
        const double warp = host_.Warp();
        const std::string path = fuzzsupport::InstallPath(kRoundTrip);
        if (unlinked_) {
            // A cargo whose file was taken away does not come back into its slot, so the
            // save may change; the census allows the loss, and the load must still work.
            fuzzsupport::WriteInstallFile(kRoundTrip, host_.SaveText());
            std::string error;
            if (!host_.LoadScenario(path, &error))
                fuzzsupport::Die(when + ": the save does not load: " + error);
        } else if (!twice) {
            fuzzsupport::Require(testsupport::CheckRoundTrip(host_, path), when.c_str());
        } else {
            // The same saved text loaded twice: nothing in it may be used up by the first.
            const std::string saved = host_.SaveText();
            fuzzsupport::WriteInstallFile(kRoundTrip, saved);
            std::string error;
            if (!host_.LoadScenario(path, &error))
                fuzzsupport::Die(when + ": the save does not load: " + error);
            const std::string first = host_.SaveText();
            const std::string changed =
                testsupport::SaveDifference(testsupport::WithoutDeadCrew(saved), first);
            if (!changed.empty())
                fuzzsupport::Die(when + ": the save changes when loaded " + changed);
            stations_ = fuzzsupport::StationNames();
            const std::string lost = census_.Update(host_, stations_, {0, true, {}});
            if (!lost.empty()) fuzzsupport::Die(when + ", first load: " + lost);
            if (!host_.LoadScenario(path, &error))
                fuzzsupport::Die(when + ": the save does not load again: " + error);
            const std::string second = host_.SaveText();
            if (second != first)
                fuzzsupport::Die(when + ": the second load of the save differs: " +
                                 FirstDifference(first, second));
        }
        host_.SetWarp(warp);
    }

    void Delete(const std::string& name, fuzzsupport::CrewAllowance& crew, CargoAllowance& cargo,
                testsupport::MassAllowance& mass) {
        sim::Vessel* v = host_.Find(name);
        // A vessel deleted already is gone at its frame's end; a second delete does nothing.
        if (!v || v->killPending) return;
        deletedInFrame_ = true;
        mass.removedKg += testsupport::MassOfVessel(host_, name);
        // A transfer vessel whose sender waits for it: the member stays the sender's, who
        // takes him back when nobody took him.
        std::string sender;
        for (const std::string& station : stations_)
            if (ShuttlePB* s = StationNamed(station))
                if (s->Crew().HasPendingTransfer() && name == s->Crew().GetPendingTransferVessel())
                    sender = station;
        if (v->className == "Vask" && !sender.empty())
            census_.KeepWithSender(name, sender);
        else if (v->className == "Vask")
            crew.removed.push_back(census_.IdentityOf(name));
        if (v->className.rfind("ZOLB\\Cargos\\", 0) == 0) ++cargo.removed;
        if (ShuttlePB* s =
                v->className == "KorvaneStation" ? host_.Interface<ShuttlePB>(name) : nullptr) {
            for (int i = 0; i < s->Crew().GetCrewCount(); ++i)
                crew.removed.push_back(
                    fuzzsupport::CrewCensus::Normal(s->Crew().GetCrewNameByIndex(i)));
            // The member it keeps in transfer whose vessel is gone goes with it.
            const sim::Vessel* sent = s->Crew().HasPendingTransfer()
                                          ? host_.Find(s->Crew().GetPendingTransferVessel())
                                          : nullptr;
            if (s->Crew().HasPendingTransfer() && (!sent || sent->killPending)) {
                crew.removed.push_back(
                    fuzzsupport::CrewCensus::Normal(s->Crew().GetPendingTransferName()));
                // A vessel deleted in this frame is still listed: a station may yet take him
                // aboard from it in the next step.
                if (sent) ++mayComeAboard_;
            }
            for (int slot = 0; slot < kCargoSlots; ++slot)
                if (s->Cargo().IsCargoSlotOccupied(slot)) ++cargo.removed;
        }
        host_.Delete(name);
    }

    const World& world_;
    sim::Host& host_;
    std::vector<std::string> stations_;
    fuzzsupport::CrewCensus census_;
    int cargo_ = 0;
    int stepsLeft_ = kMaxSteps;
    bool unlinked_ = false;
    bool transferBlocked_ = false;
    bool deletedInFrame_ = false; // an "op delete" since the last step
    int mayComeAboard_ = 0;       // members of deleted senders still in a listed vessel
    std::string plainSave_;
    std::string kept_; // the save of "op keep", with the census then
    fuzzsupport::CrewCensus keptCensus_;
    int keptCargo_ = 0;
    testsupport::MassCensus mass_, keptMass_;
};

int RunWorld(const uint8_t* data, size_t size) {
    const World world = Decode(data, size);
    return Run(world).Go();
}

} // namespace

STATION_LINE_MUTATOR(Grammar)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::Guarded(RunWorld, data, size);
}
