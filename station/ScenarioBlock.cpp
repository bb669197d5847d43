// The station's block in the scenario file: the writers in their fixed order on save,
// every line offered to the readers in their fixed order on load, and the values
// clamped and derived again once the block is read.
#include "station/ShuttlePB.h"

void ShuttlePB::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
    saveVars_.WriteVariables(scn);
    cargo_.SaveCargoState(scn);
    keptCargoLines_.Write(scn);
    crew_.SaveCrewToScenario(scn);
    keptCrewLines_.Write(scn);
}

void ShuttlePB::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    char* line = nullptr;
    while (oapiReadScenario_nextline(scn, line)) {
        if (crew_.LoadCrewFromScenarioLine(line)) continue;
        // The lines of a part that is not installed go back into the save unchanged.
        if (!crew_.IsRunning() && CrewManager::IsCrewLine(line) && keptCrewLines_.Keep(line))
            continue;
        if (saveVars_.ReadVariableLine(line)) continue;
        if (cargo_.LoadCargoState(line)) continue;
        if (!cargo_.IsRunning() && CargoManager::IsCargoLine(line) && keptCargoLines_.Keep(line))
            continue;
        ParseScenarioLineEx(line, status);
    }

    RebuildCrewLines();
    oxygen_.ClampAfterLoad();
    food_.ClampAfterLoad();
    RebuildCargoLines();
}
