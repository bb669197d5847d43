// The station's block in the scenario file: the writers in their fixed order on save,
// every line offered to the readers in their fixed order on load, and the values
// clamped and derived again once the block is read.
#include "station/ShuttlePB.h"

void ShuttlePB::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
    saveVars_.WriteVariables(scn);
    cargo_.SaveCargoState(scn);
    keptCargoLines_.Write(scn);
    cargo_.SaveUsedCargoVessels(scn);
    crew_.SaveCrewToScenario(scn);
    keptCrewLines_.Write(scn);
}

ScenarioLineReader ShuttlePB::ReadScenarioLine(const char* line, ScenarioLineReport* report) {
    if (report) *report = ScenarioLineReport{};
    if (crew_.LoadCrewFromScenarioLine(line, report ? &report->crew : nullptr))
        return ScenarioLineReader::Crew;
    // The lines of a part that is not installed go back into the save unchanged.
    if (!crew_.IsRunning() && CrewManager::IsCrewLine(line) && keptCrewLines_.Keep(line))
        return ScenarioLineReader::Kept;
    if (saveVars_.ReadVariableLine(line, report ? &report->registry : nullptr))
        return ScenarioLineReader::Registry;
    if (cargo_.LoadCargoState(line, report ? &report->cargo : nullptr))
        return ScenarioLineReader::Cargo;
    if (!cargo_.IsRunning() && CargoManager::IsCargoLine(line) && keptCargoLines_.Keep(line))
        return ScenarioLineReader::Kept;
    if (cargo_.LoadUsedCargoVessel(line)) return ScenarioLineReader::UsedCargo;
    return ScenarioLineReader::None;
}

void ShuttlePB::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    char* line = nullptr;
    while (oapiReadScenario_nextline(scn, line)) {
        if (ReadScenarioLine(line) == ScenarioLineReader::None) ParseScenarioLineEx(line, status);
    }

    RebuildCrewLines();
    oxygen_.ClampAfterLoad();
    food_.ClampAfterLoad();
    RebuildCargoLines();
}
