// What the station's readers made of one line of its scenario block: which reader took
// it and what each reader found. The station itself drops a line it cannot use without
// a word; the installation check turns these into reasons for the add-on maker.
#pragma once

#include "cargo/CargoManager.h"
#include "crew/CrewLine.h"
#include "station/SaveVarTable.h"

enum class ScenarioLineReader {
    None, // no reader took the line: it goes on to the simulator
    Crew,
    Registry,
    Cargo,
    UsedCargo, // the mass left in a cargo vessel that a refill used in part
    Kept,      // a crew or cargo line of a part that is not installed, saved again as it is
};

struct ScenarioLineReport {
    CrewLineReport crew;
    SaveVarLineReport registry;
    CargoLineReport cargo;
};
