// The benchmarks' installation and worlds.
#include "BenchWorld.h"

#include "sim/Bodies.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

// The station module's entry points, from the module code linked into the benchmark.
extern "C" VESSEL* ovcInit(OBJHANDLE hVessel, int flightmodel);
extern "C" void ovcExit(VESSEL* vessel);

namespace bench {

namespace fs = std::filesystem;

namespace {

constexpr const char* kScenario = "Scenarios/Bench.scn";

// Eight members in the crew line format: code, name with "_" for spaces, age, pulse,
// weight. The codes are those of the demo's identity files.
const char* const kCrewLines[] = {
    "Cmdr-Ada_Brook-41-68-72", "Surg-Ben_Okafor-38-64-81", "Bot-Chen_Li-29-70-58",
    "Rob-Dana_Voss-45-66-77",  "Cmdr-Eli_Marsh-52-62-90",  "Surg-Fay_Ortiz-33-72-61",
    "Bot-Gus_Hahn-47-69-84",   "Rob-Hana_Sato-36-71-55",
};

// The eight slots full with the demo's cargo, as the station saves them: two lines of
// four entries.
const char* const kCargoLines[] = {
    "ZOLB @@0,1,1,480,OxygenTank,@@1,1,1,480,FoodCrate,@@2,1,1,500,FuelTank,"
    "@@3,1,1,120,CargoSpaceTrashR34,",
    "ZOLB @@4,1,1,480,OxygenTank,@@5,1,1,480,FoodCrate,@@6,1,1,500,FuelTank,"
    "@@7,1,1,120,CargoSpaceTrashR34,",
};

// Plain vessels of the simulation around the station: no module, no attachment points.
constexpr const char* kSatelliteClass = "; A plain vessel of the benchmark worlds.\n"
                                        "Mass = 1200\n"
                                        "Size = 3\n";
// The vessel docked at the station, so that the crew page shows an occupied dock.
constexpr const char* kTugClass = "; The vessel docked at the station in the benchmark worlds.\n"
                                  "Mass = 8000\n"
                                  "Size = 6\n"
                                  "BEGIN_DOCKLIST\n"
                                  "0 0 4  0 0 1  0 1 0\n"
                                  "END_DOCKLIST\n";

constexpr double kStationX = 6771000.0; // m from the Earth's centre, 400 km up

void WriteFile(const fs::path& path, const std::string& text) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) Fail("cannot write " + path.string());
}

} // namespace

void Fail(const std::string& message) {
    std::fprintf(stderr, "station-bench: %s\n", message.c_str());
    std::exit(2);
}

BenchWorld& BenchWorld::Get() {
    static BenchWorld world;
    return world;
}

BenchWorld::BenchWorld() {
    MakeInstallation();
    host_.RegisterModule("KorvaneStation", &ovcInit, &ovcExit);
}

BenchWorld::~BenchWorld() {
    host_.Unload();
    std::error_code ignored;
    if (!root_.empty()) fs::remove_all(root_, ignored);
}

void BenchWorld::MakeInstallation() {
    std::string pattern = (fs::temp_directory_path() / "station-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) Fail("cannot make a temporary folder");
    root_ = pattern;
    // The demo's own files and the built modules, as the tests lay out an installation.
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    const fs::path sources[] = {STATION_SOURCE_DIR "/demo", STATION_INSTALL_DIR "/Modules"};
    const fs::path targets[] = {root_, fs::path(root_) / "Modules"};
    for (int i = 0; i < 2; ++i) {
        std::error_code error;
        fs::create_directories(targets[i], error);
        fs::copy(sources[i], targets[i], options, error);
        if (error) Fail("cannot copy " + sources[i].string() + ": " + error.message());
    }
    WriteFile(fs::path(root_) / "Config/Vessels/Satellite.cfg", kSatelliteClass);
    WriteFile(fs::path(root_) / "Config/Vessels/Tug.cfg", kTugClass);
}

std::string BenchWorld::ScenarioText(const WorldShape& shape) {
    // Every vessel turns with the station's circular orbit, so that the world keeps its
    // shape over the soak's year of steps.
    const double rate = std::sqrt(sim::FindBody("Earth")->gm / (kStationX * kStationX * kStationX));
    const double speed = rate * kStationX;
    std::ostringstream s;
    s.precision(17);
    s << "BEGIN_DESC\nA benchmark world: the station, its tug and " << shape.others
      << " plain vessels.\nEND_DESC\n\n"
      << "BEGIN_ENVIRONMENT\n  Body Earth\n  Date MJD 60000.000000\nEND_ENVIRONMENT\n\n"
      << "BEGIN_FOCUS\n  Ship ISS\nEND_FOCUS\n\n"
      << "BEGIN_SHIPS\n"
      << "ISS:KorvaneStation\n"
      << "  STATUS Orbiting Earth\n"
      << "  RPOS " << kStationX << " 0 0\n"
      << "  RVEL 0 0 " << speed << "\n"
      << "  AROT 0 0 0\n"
      << "  CFG_MONTH_O2 " << shape.months << "\n"
      << "  CFG_MONTH_FOOD " << shape.months << "\n";
    for (int i = 0; i < shape.crew && i < kStationSeats; ++i)
        s << "  VASKCREW " << kCrewLines[i] << "\n";
    for (const char* line : kCargoLines)
        s << "  " << line << "\n";
    s << "END\n"
      << "Tug:Tug\n  STATUS Orbiting Earth\n  RPOS " << kStationX << " 0 100\n  RVEL 0 0 " << speed
      << "\nEND\n";
    for (int k = 2; k <= shape.stations; ++k) {
        const double z = -1000.0 * (k - 1);
        s << "ISS" << k << ":KorvaneStation\n  STATUS Orbiting Earth\n  RPOS " << kStationX << " 0 "
          << z << "\n  RVEL " << -rate * z << " 0 " << speed << "\n";
        for (int i = 0; i < shape.crew && i < kStationSeats; ++i)
            s << "  VASKCREW " << kCrewLines[i] << "\n";
        s << "END\n";
    }
    // A grid in a plane 300 m beside the station: the nearest is 500 m away.
    for (int i = 0; i < shape.others; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "SAT%05d", i);
        s << name << ":Satellite\n  STATUS Orbiting Earth\n  RPOS "
          << kStationX + 500 + 10 * (i % 100) << " " << 10 * (i / 100) << " 300\n  RVEL "
          << -rate * 300 << " 0 " << rate * (kStationX + 500 + 10 * (i % 100)) << "\nEND\n";
    }
    s << "END_SHIPS\n";
    return s.str();
}

ShuttlePB* BenchWorld::Use(const WorldShape& shape) {
    if (loaded_ && shape == shape_) return station_;
    loaded_ = false;
    station_ = nullptr;
    host_.Unload();
    WriteFile(fs::path(root_) / kScenario, ScenarioText(shape));

    std::string error;
    if (!host_.Load(root_, kScenario, &error)) Fail("loading the benchmark world: " + error);
    host_.SetHudEveryStep(false);
    if (!host_.Dock("ISS", 1, "Tug", 0, &error)) Fail("docking the tug: " + error);
    station_ = host_.Interface<ShuttlePB>("ISS");
    if (!station_) Fail("the benchmark world has no station");
    if (station_->Crew().GetCrewCount() != shape.crew || station_->Cargo().GetCargoCount() != 8)
        Fail("the station did not load its crew and cargo (" +
             std::to_string(station_->Crew().GetCrewCount()) + " crew, " +
             std::to_string(station_->Cargo().GetCargoCount()) + " cargo)");
    if (host_.VesselCount() != shape.others + shape.stations + 1)
        Fail("the benchmark world lacks vessels");

    // One step longer than the scan interval, so that every station starts just after
    // a scan whatever its random phase.
    StepOnce(0.3);
    shape_ = shape;
    loaded_ = true;
    return station_;
}

void BenchWorld::StepOnce(double simSeconds) {
    host_.SetWarp(1);
    host_.SetStepLength(simSeconds);
    host_.Step();
}

} // namespace bench
