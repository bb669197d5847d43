// The station's block in the scenario file: the writers in their fixed order on save,
// every line offered to the readers in their fixed order on load, and the values
// clamped and derived again once the block is read.
#include "station/ShuttlePB.h"

#include <algorithm>

void ShuttlePB::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
    saveVars.WriteVariables(scn);
    cargo.SaveCargoState(scn);
    keptCargoLines.Write(scn);
    crew.SaveCrewToScenario(scn);
    keptCrewLines.Write(scn);
}

ScenarioLineReader ShuttlePB::ReadScenarioLine(const char* line, ScenarioLineReport* report) {
    if (report) *report = ScenarioLineReport{};
    if (crew.LoadCrewFromScenarioLine(line, report ? &report->crew : nullptr))
        return ScenarioLineReader::Crew;
    // The lines of a part that is not installed go back into the save unchanged.
    if (!crew.IsRunning() && CrewManager::IsCrewLine(line) && keptCrewLines.Keep(line))
        return ScenarioLineReader::Kept;
    if (saveVars.ReadVariableLine(line, report ? &report->registry : nullptr))
        return ScenarioLineReader::Registry;
    if (cargo.LoadCargoState(line, report ? &report->cargo : nullptr))
        return ScenarioLineReader::Cargo;
    if (!cargo.IsRunning() && CargoManager::IsCargoLine(line) && keptCargoLines.Keep(line))
        return ScenarioLineReader::Kept;
    return ScenarioLineReader::None;
}

void ShuttlePB::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    char* line = nullptr;
    while (oapiReadScenario_nextline(scn, line)) {
        if (ReadScenarioLine(line) == ScenarioLineReader::None) ParseScenarioLineEx(line, status);
    }

    o2Level = std::clamp(o2Level, 0.0, kReserveMaxPercent);
    RebuildCrewLines();
    SetConsumptionMonths(Reserve::Oxygen, o2Months);
    foodLevel = std::clamp(foodLevel, 0.0, kReserveMaxPercent);
    SetConsumptionMonths(Reserve::Food, foodMonths);
    RebuildCargoLines();
}
