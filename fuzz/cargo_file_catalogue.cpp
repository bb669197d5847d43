// The content of a cargo file as the catalogue shows it: its line when it is selected,
// and adding it from the catalogue to a fresh station.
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

    CatalogueLineValues values;
    if (!ReadCatalogueLineValues("Fuzz.cfg", &values))
        fuzzsupport::Require("the written cargo file does not read", "catalogue");
    if (!std::memchr(values.description, '\0', sizeof values.description))
        fuzzsupport::Require("the description is not terminated", "catalogue");
    if (values.massKg < 0 || values.massKg > kCatalogueMaxMassKg)
        fuzzsupport::Require("a catalogue mass of " + std::to_string(values.massKg), "catalogue");

    // The station lists the cargo folder when it starts, the new file among the demo's.
    ShuttlePB& station = fuzzsupport::FreshStation();
    bool selected = false;
    for (int i = 0; i < kCatalogueEntries && !selected; ++i) {
        const char* line = station.Cargo().SelectNextCatalogueCargo();
        if (!std::memchr(line, '\0', kCatalogueLineChars + 1))
            fuzzsupport::Require("the catalogue line is not terminated", "catalogue");
        selected = std::strstr(line, "[Fuzz]") != nullptr;
    }
    if (!selected) fuzzsupport::Require("the cargo file is not in the catalogue", "catalogue");
    station.Cargo().AddSelectedCargo(-1);
    station.RebuildCargoLines();
    fuzzsupport::CheckAll("catalogue");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::Guarded(RunInput, data, size);
}
