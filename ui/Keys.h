// The station's keyboard commands.
#pragma once

#include "simapi/SimulatorInterface.h"
#include "ui/StationControls.h"

// One buffered key of the simulator: 1 when the station used it, 0 when the simulator
// should handle it (as well). Only key-downs mean anything.
int ConsumeKey(StationControls& station, DWORD key, bool down, const char* kstate);
