// Every kilogram of cargo and propellant, where it is: in a station's cargo slot, in a
// station's tank (the propellant tank, the oxygen and food reserves) or flying as a cargo
// vessel (class "ZOLB\Cargos\..."). The fuzz world and the random operation runs take it
// before and after every operation: cargo moves between slots and vessels without
// changing its sum, a refill adds to its tank exactly what it took from the cargo of
// its content, a step only lowers a tank, and a save loaded back holds what was saved.
// Vessels marked for deletion count as gone, so a vessel used up twice in one frame
// shows as mass from nothing.
#pragma once

#include "sim/Host.h"

#include <string>
#include <vector>

namespace testsupport {

enum class StationTank { Propellant, Oxygen, Food };
constexpr int kStationTanks = 3;

struct StationMass {
    std::string name;
    double slotsKg = 0;
    double trashKg = 0; // of slotsKg: the food refill's trash cargo
    int slots = 0;      // occupied slots
    double tankKg[kStationTanks] = {};
};

struct MassCensus {
    std::vector<StationMass> stations;
    double flyingKg = 0; // live cargo vessels, tanks included
    int flying = 0;
    double magnitudeKg = 0; // the sum of every mass's size, to tell sums that keep no kilogram
    double CargoKg() const;
    double TanksKg() const;
    const StationMass* Find(const std::string& name) const;
};

MassCensus TakeMassCensus(sim::Host& host, const std::vector<std::string>& stations);

// What an operation may do to the mass.
struct MassAllowance {
    enum class Kind {
        Keeps,     // moves cargo about at most (keys, typing, placing, focus, save)
        Step,      // tanks fall (life support), cargo stays
        Refill,    // `station` fills `tank` from cargo of its content
        Catalogue, // one cargo may come aboard from its file
        Reload,    // a save loaded back: what was saved, in whole kilograms per slot
        Any,       // another world was loaded
    };
    Kind kind = Kind::Keeps;
    std::string station;
    StationTank tank = StationTank::Propellant;
    double removedKg = 0; // cargo deleted on purpose (a deleted station's tanks go with it)
    double madeKg = 0;    // cargo vessels made on purpose
};

// The refill a key asks of the focus station, if it is one (Ctrl+S, Ctrl+O, Ctrl+F),
// or the catalogue's add (Shift+9); else the key keeps the mass.
MassAllowance MassAllowanceForKey(DWORD key, bool shift, bool ctrl, const std::string& focus);
// The cargo that deleting the vessel takes away with it.
double MassOfVessel(sim::Host& host, const std::string& name);

// Empty when the mass after follows from the mass before, else what does not.
std::string CheckMass(const MassCensus& before, const MassCensus& after,
                      const MassAllowance& allow);

} // namespace testsupport
