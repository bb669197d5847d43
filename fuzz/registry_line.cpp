// One line handed straight to the saved-variable registry of a fresh station: named
// lines of the four reserves and settings and packed "SAVEVAR" lines.
#include "support/FuzzStation.h"
#include "support/LineMutator.h"

#include "station/ShuttlePB.h"
#include "support/StationInvariants.h"

#include <cstdlib>
#include <cstring>

namespace {

const fuzzsupport::LineGrammar& Grammar() {
    static const fuzzsupport::LineGrammar grammar{
        {
            {"O2_TANK {num}"},
            {"FOOD_TANK {num}"},
            {"CFG_MONTH_O2 {num}"},
            {"CFG_MONTH_FOOD {num}"},
            {"{word} {num}"},
            {"SAVEVAR0{slot} {int}\xa7{num},{int}\xa7{num},"},
        },
        1,
        false};
    return grammar;
}

} // namespace

STATION_LINE_MUTATOR(Grammar)

namespace {

// A reserve or setting line whose value has no number at its start, not even NaN or
// infinity: such a line is refused and changes nothing.
bool NoNumberLine(const std::vector<char>& line) {
    static const char* const kKeys[] = {"O2_TANK", "FOOD_TANK", "CFG_MONTH_O2", "CFG_MONTH_FOOD"};
    const char* text = line.data();
    for (const char* key : kKeys) {
        const size_t length = std::strlen(key);
        if (std::strncmp(text, key, length) != 0) continue;
        const char* value = text + length;
        if (*value != '\0' && *value != ' ') continue;
        char* end = nullptr;
        std::strtod(value, &end);
        return end == value;
    }
    return false;
}

int RunLine(const uint8_t* data, size_t size) {
    ShuttlePB& station = fuzzsupport::FreshStation();
    const std::vector<char> line = fuzzsupport::InputText(data, size);
    std::string unchanged;
    if (NoNumberLine(line)) {
        fuzzsupport::FinishLoad(station);
        unchanged = testsupport::StationBlock(station);
        fuzzsupport::FreshStation();
    }
    ShuttlePB& loaded = *fuzzsupport::Station();
    loaded.SaveVariables().ReadVariableLine(line.data());
    fuzzsupport::FinishLoad(loaded);
    if (!unchanged.empty() && testsupport::StationBlock(loaded) != unchanged)
        fuzzsupport::Die("registry line: a line without a number changed the station:\n" +
                         unchanged + "became\n" + testsupport::StationBlock(loaded));
    fuzzsupport::CheckAll("registry line");
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::Guarded(RunLine, data, size);
}
