// The station's block in the scenario file: the writers in their fixed order on save,
// every line offered to the readers in their fixed order on load, and the values
// clamped and derived again once the block is read.
#include "station/ShuttlePB.h"


void ShuttlePB::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
    saveVars.WriteVariables(scn);
    cargo.SaveCargoState(scn);
    crew.SaveCrewToScenario(scn);
}

void ShuttlePB::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    char* line = nullptr;
    while (oapiReadScenario_nextline(scn, line)) {
        if (crew.LoadCrewFromScenarioLine(line)) continue;
        if (saveVars.ReadVariableLine(line)) continue;
        if (cargo.LoadCargoState(line)) continue;
        ParseScenarioLineEx(line, status);
    }

    RebuildCrewLines();
    oxygen.ClampAfterLoad();
    food.ClampAfterLoad();
    RebuildCargoLines();
}
