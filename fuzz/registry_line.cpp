// One line handed straight to the saved-variable registry of a fresh station: named
// lines of the four reserves and settings and packed "SAVEVAR" lines.
#include "support/FuzzStation.h"

#include "station/ShuttlePB.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ShuttlePB& station = fuzzsupport::FreshStation();
    const std::vector<char> line = fuzzsupport::InputText(data, size);
    station.SaveVariables().ReadVariableLine(line.data());
    fuzzsupport::FinishLoad(station);
    fuzzsupport::CheckAll("registry line");
    return 0;
}
