// The station's whole scenario block, as the host hands it to clbkLoadStateEx: crew,
// registry, cargo and host lines in any order and any shape. A line that would end the
// vessel block is left out, so that every input reaches the station.
#include "support/FuzzStation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> lines;
    for (const std::string& line : fuzzsupport::SplitLines(data, size))
        if (!fuzzsupport::EndsVesselBlock(line)) lines.push_back(line);
    if (!fuzzsupport::LoadScenarioText(fuzzsupport::StationScenario(lines))) return 0;
    fuzzsupport::CheckAll("scenario block");
    return 0;
}
