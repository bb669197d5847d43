// What must hold of a station after any input, for the fuzz targets and the random
// operation runs: the empty-mass bookkeeping, the published free seats, the roster and
// slot limits, every text buffer terminated inside its size, the reserves and settings
// in range, and a save that loads back to the same save.
//
// Each check answers an empty text when everything holds, else the first thing that
// does not, with the values involved. The station is the linked module's object, so
// the host must have been given it with RegisterModule.
#pragma once

#include "sim/Host.h"

#include <string>
#include <vector>

class ShuttlePB;

namespace testsupport {

// A crew member as the station's own scenario lines give it.
struct SavedCrewMember {
    std::string code;
    std::string name; // with spaces, as aboard
    int age = 0;
    int pulse = 0;
    int weight = 0;
};

// The station's scenario block as its clbkSaveState writes it.
std::string StationBlock(ShuttlePB& station);
// The crew lines of a block, in roster order.
std::vector<SavedCrewMember> SavedCrew(const std::string& block);

// Mass, seats, roster, slots, buffers, reserves and settings.
std::string CheckStation(sim::Host& host, const std::string& name);
// The reserves after a simulation step: levels within 0..100 and finite.
std::string CheckReservesAfterStep(ShuttlePB& station);
// The debug line the module writes into stays terminated inside its 256 characters.
std::string CheckDebugLine(sim::Host& host);

// Saves the scenario, loads the save (through the file `scratchPath` inside the
// installation) and saves again; the second save must equal the first, apart from
// crew lines of dead members (pulse 0), which a load does not take back. The host is
// left with the reloaded scenario.
std::string CheckRoundTrip(sim::Host& host, const std::string& scratchPath);

// A save without the crew lines of members whose pulse is 0.
std::string WithoutDeadCrew(const std::string& saveText);

} // namespace testsupport
