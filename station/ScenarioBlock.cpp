// The station's block in the scenario file: the writers in their fixed order on save,
// every line offered to the readers in their fixed order on load, and the values
// clamped and derived again once the block is read.
#include "station/ShuttlePB.h"

#include <algorithm>

void ShuttlePB::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
    saveVars.WriteVariables(scn);
    cargo.SaveCargoState(scn);
    crew.SaveCrewToScenario(scn);
}

ScenarioLineReader ShuttlePB::ReadScenarioLine(const char* line, ScenarioLineReport* report) {
    if (report) *report = ScenarioLineReport{};
    if (crew.LoadCrewFromScenarioLine(line, report ? &report->crew : nullptr))
        return ScenarioLineReader::Crew;
    if (saveVars.ReadVariableLine(line, report ? &report->registry : nullptr))
        return ScenarioLineReader::Registry;
    if (cargo.LoadCargoState(line, report ? &report->cargo : nullptr))
        return ScenarioLineReader::Cargo;
    return ScenarioLineReader::None;
}

void ShuttlePB::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    char* line = nullptr;
    while (oapiReadScenario_nextline(scn, line)) {
        if (ReadScenarioLine(line) == ScenarioLineReader::None) ParseScenarioLineEx(line, status);
    }

    o2Level = std::clamp(o2Level, 0.0, kReserveMaxPercent);
    RebuildCrewLines();
    o2Months = std::clamp(o2Months, 0.0, kConsumptionMaxMonths);
    o2Rate = o2Months > 0 ? kOxygenRatePerMonth / o2Months : 0;
    foodLevel = std::clamp(foodLevel, 0.0, kReserveMaxPercent);
    foodMonths = std::clamp(foodMonths, 0.0, kConsumptionMaxMonths);
    foodRate = foodMonths > 0 ? kFoodRatePerMonth / foodMonths : 0;
    RebuildCargoLines();
}
