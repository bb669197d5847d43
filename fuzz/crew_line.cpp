// One line handed straight to the crew reader of a fresh station, as it stands: blanks,
// control bytes and comment marks included, which the host would have trimmed.
#include "support/FuzzStation.h"
#include "support/LineMutator.h"

#include "station/ShuttlePB.h"

namespace {

const fuzzsupport::LineGrammar& Grammar() {
    static const fuzzsupport::LineGrammar grammar{
        {
            {"VASKCREW {code}-{name}-{age}-{pulse}-{weight}"},
            {"vaskcrew {code}-{name}-{age}-{pulse}-{weight}"},
            {"VASKCREW {name}"},
            {"VASKCREW {code}-{name}-{age}-{pulse}-{weight}-{int}"},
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
    station.Crew().LoadCrewFromScenarioLine(line.data());
    fuzzsupport::FinishLoad(station);
    fuzzsupport::CheckAll("crew line");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::Guarded(RunInput, data, size);
}
