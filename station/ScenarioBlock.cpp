// The station's block in the scenario file: the writers in their fixed order on save,
// every line offered to the readers in their fixed order on load, and the values
// clamped and derived again once the block is read.
#include "station/ShuttlePB.h"

void ShuttlePB::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
    saveVars_.WriteVariables(scn);
    cargo_.SaveCargoState(scn);
    crew_.SaveCrewToScenario(scn);
}

void ShuttlePB::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    char* line = nullptr;
    while (oapiReadScenario_nextline(scn, line)) {
        if (crew_.LoadCrewFromScenarioLine(line)) continue;
        if (saveVars_.ReadVariableLine(line)) continue;
        if (cargo_.LoadCargoState(line)) continue;
        ParseScenarioLineEx(line, status);
    }

    RebuildCrewLines();
    oxygen_.ClampAfterLoad();
    food_.ClampAfterLoad();
    RebuildCargoLines();
}
