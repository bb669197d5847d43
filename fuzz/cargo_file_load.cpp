// The content of a cargo file, read as for loading it into a slot; then a fresh station
// takes it aboard and goes through its checks with it, its save and load included.
#include "support/FuzzStation.h"
#include "support/LineMutator.h"

#include "cargo/CargoFiles.h"
#include "station/ShuttlePB.h"

#include <cstring>

namespace {
constexpr const char* kCargoFile = "Config/Vessels/ZOLB/Cargos/Fuzz.cfg";
}

STATION_LINE_MUTATOR(fuzzsupport::CargoFileGrammar)

static int RunInput(const uint8_t* data, size_t size) {
    fuzzsupport::WriteInstallFile(kCargoFile,
                                  std::string(reinterpret_cast<const char*>(data), size));
    ShuttlePB& station = fuzzsupport::FreshStation();

    CargoFileEntries entries;
    const CargoFileStatus status = ReadCargoFile("Fuzz", &entries);
    if (!std::memchr(entries.meshName, '\0', sizeof entries.meshName) ||
        !std::memchr(entries.vesselNamePrefix, '\0', sizeof entries.vesselNamePrefix) ||
        !std::memchr(entries.description, '\0', sizeof entries.description))
        fuzzsupport::Require("an entry of the cargo file is not terminated", "cargo file");
    if (status == CargoFileStatus::Read &&
        !(entries.massKg >= 0 && entries.massKg <= kCargoMaxMassKg))
        fuzzsupport::Require("a cargo file read with a mass of " + std::to_string(entries.massKg),
                             "cargo file");
    if (status == CargoFileStatus::Unreadable || status == CargoFileStatus::Refused)
        fuzzsupport::Require("the written cargo file does not read", "cargo file");

    const CargoLoadResult result = station.Cargo().AddCargo("Fuzz", -1);
    // The file decides the result; only the mesh it names may still not load.
    const bool agrees =
        (status == CargoFileStatus::Read &&
         (result == CargoLoadResult::Loaded || result == CargoLoadResult::Incomplete)) ||
        (status == CargoFileStatus::Incomplete && result == CargoLoadResult::Incomplete) ||
        (status == CargoFileStatus::BadMass && result == CargoLoadResult::BadMass);
    if (!agrees)
        fuzzsupport::Require(
            "adding the cargo answered " + std::to_string(static_cast<int>(result)), "cargo file");
    station.RebuildCargoLines();
    fuzzsupport::CheckAll("cargo file");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::Guarded(RunInput, data, size);
}
