// One line handed straight to the crew reader of a fresh station, as it stands: blanks,
// control bytes and comment marks included, which the host would have trimmed.
#include "support/FuzzStation.h"

#include "station/ShuttlePB.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ShuttlePB& station = fuzzsupport::FreshStation();
    const std::vector<char> line = fuzzsupport::InputText(data, size);
    station.Crew().LoadCrewFromScenarioLine(line.data());
    fuzzsupport::FinishLoad(station);
    fuzzsupport::CheckAll("crew line");
    return 0;
}
