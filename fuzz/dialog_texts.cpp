// Texts typed into the station's input boxes, one per input line. When no box is open,
// the first byte of the line picks one to open (the add-crew dialog, the oxygen box or
// the food box) and the rest of the line is typed into it; otherwise the whole line is
// typed into the open box. A step follows every entry, so the add-crew dialog goes on
// to its next box and finally adds its member.
#include "support/FuzzStation.h"
#include "support/LineMutator.h"

#include "station/ShuttlePB.h"
#include "support/StationInvariants.h"

namespace {

const fuzzsupport::LineGrammar& Grammar() {
    static const fuzzsupport::LineGrammar grammar{{
                                                      {"0{name}\n{age}\n{code}"},
                                                      {"1{num}"},
                                                      {"2{num}"},
                                                      {"{text}"},
                                                      {"{name}"},
                                                  },
                                                  24};
    return grammar;
}

} // namespace

STATION_LINE_MUTATOR(Grammar)

static int RunInput(const uint8_t* data, size_t size) {
    ShuttlePB& station = fuzzsupport::FreshStation();
    sim::Host& host = fuzzsupport::Host();
    const std::vector<std::string> stations = {fuzzsupport::kStationName};
    station.Crew().AddCrewMember("Ann Lee", 35, 70, 60, "Capt");
    station.RebuildCrewLines();

    for (std::string line : fuzzsupport::SplitLines(data, size)) {
        if (!host.OpenInputBox()) {
            const int which = line.empty() ? 0 : static_cast<unsigned char>(line[0]) % 3;
            if (!line.empty()) line.erase(0, 1);
            if (which == 0) {
                host.PressKey(OAPI_KEY_M);
                host.Step();
            } else {
                host.PressKey(which == 1 ? OAPI_KEY_O : OAPI_KEY_F, true);
            }
        }
        const testsupport::Census before = testsupport::TakeCensus(host, stations);
        testsupport::Allowance allow;
        host.TypeText(line);
        testsupport::AllowForStep(host, stations, allow);
        host.Step();
        fuzzsupport::CheckStations("dialog entry");
        fuzzsupport::Require(
            testsupport::CheckCensus(before, testsupport::TakeCensus(host, stations), allow),
            "dialog entry");
    }
    if (host.OpenInputBox()) host.Escape();
    fuzzsupport::CheckAll("dialogs");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::Guarded(RunInput, data, size);
}
