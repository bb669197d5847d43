// The station's keyboard commands.
#pragma once

#include "simapi/SimulatorInterface.h"
#include "ui/StationControls.h"

#include <cstddef>

// One buffered key of the simulator: 1 when the station used it, 0 when the simulator
// should handle it (as well). Only key-downs mean anything.
int ConsumeKey(StationControls& station, DWORD key, bool down, const char* kstate);

// The table's keys, for the check that every command has a key the simulator leaves to
// the station: row by row, and whether two rows run the same command.
struct KeyChord {
    DWORD key = 0;
    bool shift = false;
    bool ctrl = false;
};
size_t KeyCommandCount();
KeyChord KeyCommandChord(size_t row);
bool SameKeyCommand(size_t a, size_t b);
