// The content of a cargo file as a vessel class: the class description reader, then a
// vessel of that class beside a fresh station, which the host builds from the same file,
// and the station draining it by content and grappling it.
#include "support/FuzzStation.h"
#include "support/LineMutator.h"

#include "cargo/CargoFiles.h"
#include "station/ShuttlePB.h"
#include "support/StationInvariants.h"

namespace {
constexpr const char* kCargoFile = "Config/Vessels/ZOLB/Cargos/Fuzz.cfg";
constexpr const char* kCargoClass = "ZOLB\\Cargos\\Fuzz";
constexpr const char* kPatterns[] = {"food", "oxygen", "fuel",
                                     "o",    "",       "a pattern longer than twenty-one"};
} // namespace

STATION_LINE_MUTATOR(fuzzsupport::CargoFileGrammar)

static int RunInput(const uint8_t* data, size_t size) {
    fuzzsupport::WriteInstallFile(kCargoFile,
                                  std::string(reinterpret_cast<const char*>(data), size));
    for (const char* pattern : kPatterns) {
        const int contains = ClassDescriptionContains(kCargoClass, pattern);
        if (contains != 0 && contains != 1)
            fuzzsupport::Require("the class description answered " + std::to_string(contains),
                                 "class");
    }

    ShuttlePB& station = fuzzsupport::FreshStation();
    sim::Host& host = fuzzsupport::Host();
    std::string error;
    if (!host.Spawn("FuzzCargo", kCargoClass, fuzzsupport::kStationName, _V(0, 0, 30), &error))
        return 0;

    station.Cargo().ConsumeCargo("food", 100.0);
    station.Cargo().ConsumeOxygenCargo(100.0);
    station.RebuildCargoLines();
    fuzzsupport::Require(testsupport::CheckStation(host, fuzzsupport::kStationName),
                         "class consumed");
    station.Cargo().GrappleCargo(-1);
    station.RebuildCargoLines();
    fuzzsupport::CheckAll("class grappled");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::Guarded(RunInput, data, size);
}
