// One line handed straight to the cargo reader of a fresh station: "ZOLB" entries that
// name the demo's cargo files, other files, bad slots, flags and masses.
#include "support/FuzzStation.h"
#include "support/LineMutator.h"

#include "station/ShuttlePB.h"

namespace {

const fuzzsupport::LineGrammar& Grammar() {
    static const fuzzsupport::LineGrammar grammar{
        {
            {"ZOLB @@{slot},{flag},{flag},{mass},{cargo},"},
            {"ZOLB @@{slot},{flag},{flag},{mass},{cargo},@@{slot},{flag},{flag},{mass},{cargo},"},
            {"ZOLB @@0,1,1,{mass},{cargo},@@1,1,1,{mass},{cargo},@@2,1,0,0,"
             "@@3,1,1,{mass},{cargo},"},
            {"ZOLB @@{slot},{flag},{flag},{mass},"},
        },
        1,
        false};
    return grammar;
}

} // namespace

STATION_LINE_MUTATOR(Grammar)

static int RunInput(const uint8_t* data, size_t size) {
    ShuttlePB& station = fuzzsupport::FreshStation();
    const std::vector<char> line = fuzzsupport::InputText(data, size);
    station.Cargo().LoadCargoState(line.data());
    fuzzsupport::FinishLoad(station);
    fuzzsupport::CheckAll("cargo line");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::Guarded(RunInput, data, size);
}
