// The simulator's own keys: it acts on them first and still passes them to the focus
// vessel, so a station key that is one of them does both. The host does not act on them
// (it has no views, panels, dialogs or quicksaves); the runner says what the simulator
// would do.
#pragma once

#include "simapi/SimulatorInterface.h"

namespace sim {

// What the simulator does on this key, as "quicksaves the scenario", or null when the
// key is none of its own.
const char* SimulatorHotkey(DWORD key, bool shift, bool ctrl, bool alt);
// Whether the simulator's key map binds this combination to anything (in any release):
// a key of the station's that it binds has a second key that it does not.
bool SimulatorBindsKey(DWORD key, bool shift, bool ctrl, bool alt);

} // namespace sim
