// One line handed straight to the cargo reader of a fresh station: "ZOLB" entries that
// name the demo's cargo files, other files, bad slots, flags and masses.
#include "support/FuzzStation.h"

#include "station/ShuttlePB.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ShuttlePB& station = fuzzsupport::FreshStation();
    const std::vector<char> line = fuzzsupport::InputText(data, size);
    station.Cargo().LoadCargoState(line.data());
    fuzzsupport::FinishLoad(station);
    fuzzsupport::CheckAll("cargo line");
    return 0;
}
