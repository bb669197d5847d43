// The station's whole scenario block, as the host hands it to clbkLoadStateEx: crew,
// registry, cargo and host lines in any order and any shape. A line that would end the
// vessel block is left out, so that every input reaches the station.
#include "support/FuzzStation.h"
#include "support/LineMutator.h"

namespace {

const fuzzsupport::LineGrammar& Grammar() {
    static const fuzzsupport::LineGrammar grammar{
        {
            {"VASKCREW {code}-{name}-{age}-{pulse}-{weight}"},
            {"VASKCREW {code}-{name}-{age}-{pulse}-{weight}"},
            {"O2_TANK {num}"},
            {"FOOD_TANK {num}"},
            {"CFG_MONTH_O2 {num}"},
            {"CFG_MONTH_FOOD {num}"},
            {"ZOLB @@{slot},{flag},{flag},{mass},{cargo},"},
            {"ZOLB @@{slot},{flag},{flag},{mass},{cargo},@@{slot},{flag},{flag},{mass},{cargo},"},
            {"SAVEVAR0{slot} {int}\xa7{num},{int}\xa7{num},"},
            {"{word} {num}"},
            {"STATUS Landed Earth\nPOS {coord} {coord}\nHEADING {num}"},
            {"RPOS {coord} {coord} {coord}"},
            {"DOCKINFO {port}:{port},{station}"},
            {"PRPLEVEL 0:{num}"},
        },
        48};
    return grammar;
}

} // namespace

STATION_LINE_MUTATOR(Grammar)

static int RunInput(const uint8_t* data, size_t size) {
    std::vector<std::string> lines;
    for (const std::string& line : fuzzsupport::SplitLines(data, size))
        if (!fuzzsupport::EndsVesselBlock(line)) lines.push_back(line);
    if (!fuzzsupport::LoadScenarioText(fuzzsupport::StationScenario(lines))) return 0;
    fuzzsupport::CheckAll("scenario block");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::Guarded(RunInput, data, size);
}
