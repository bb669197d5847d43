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
// installation) and saves again; the second save must equal the first (SaveDifference), apart from
// crew lines of dead members (pulse 0), which a load does not take back. The host is
// left with the reloaded scenario.
std::string CheckRoundTrip(sim::Host& host, const std::string& scratchPath);

// Where a save differs from the one expected, "" where it does not: every line the same
// text, but for the position, velocity and attitude of a docked or attached vessel, which
// a load places from its parent's rounded state and so may move in the last written digit.
std::string SaveDifference(const std::string& expected, const std::string& actual);

// A save without the crew lines of members whose pulse is 0.
std::string WithoutDeadCrew(const std::string& saveText);

// Every crew member and every cargo, counted over the given stations and the world. A
// member counts while he is on a roster or flies as a crew vessel (class "Vask"), a
// cargo while it is in a slot or flies as a cargo vessel (class "ZOLB\Cargos\...").
// EVA, transfer and coming aboard move them between the two and change no count.
struct Census {
    int crewAboard = 0;
    int deadAboard = 0; // pulse 0: a load does not bring them back
    int crewVessels = 0;
    int cargoAboard = 0;
    int cargoVessels = 0;
    int Members() const { return crewAboard + crewVessels; }
    int Cargo() const { return cargoAboard + cargoVessels; }
};
Census TakeCensus(sim::Host& host, const std::vector<std::string>& stations);

// What an operation may do to the census; anything else is a member or a cargo lost
// or made out of nothing.
struct Allowance {
    int membersMade = 0;        // crew vessels spawned, members the add-crew dialog adds
    int membersDropped = 0;     // dead members that a reload leaves out
    int cargoMade = 0;          // cargo vessels spawned, the catalogue, the food refill's trash
    bool cargoConsumed = false; // the refill keys use cargo up
};
// What a key press may do: the refill keys consume (the food refill makes trash), the
// catalogue key adds one cargo.
void AllowForKey(DWORD key, bool shift, bool ctrl, Allowance& allow);
// What a step may do: a dialog holding its three entries adds its member.
void AllowForStep(sim::Host& host, const std::vector<std::string>& stations, Allowance& allow);
std::string CheckCensus(const Census& before, const Census& after, const Allowance& allow);

} // namespace testsupport
