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

void ShuttlePB::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    char* line = nullptr;
    while (oapiReadScenario_nextline(scn, line)) {
        if (crew.LoadCrewFromScenarioLine(line)) continue;
        // The lines of a part that is not installed go back into the save unchanged.
        if (!crew.IsRunning() && CrewManager::IsCrewLine(line) && keptCrewLines.Keep(line))
            continue;
        if (saveVars.ReadVariableLine(line)) continue;
        if (cargo.LoadCargoState(line)) continue;
        if (!cargo.IsRunning() && CargoManager::IsCargoLine(line) && keptCargoLines.Keep(line))
            continue;
        ParseScenarioLineEx(line, status);
    }

    o2Level = std::clamp(o2Level, 0.0, 100.0);
    RebuildCrewLines();
    SetConsumptionMonths(Reserve::Oxygen, o2Months);
    foodLevel = std::clamp(foodLevel, 0.0, 100.0);
    SetConsumptionMonths(Reserve::Food, foodMonths);
    RebuildCargoLines();
}
