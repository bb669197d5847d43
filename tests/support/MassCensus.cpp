// The census of cargo and propellant mass, and what each operation may do to it.
#include "support/MassCensus.h"

#include "sim/Text.h"
#include "station/ShuttlePB.h"

#include <cmath>
#include <sstream>

namespace testsupport {

namespace {

// Adds up the cargo and tank mass of a host's live vessels and judges whether the change between
// two such counts fits what an operation may do. TakeMassCensus reads flying cargo from the vessel
// list, and slots and tanks from the stations it is given by name. CheckMass compares a census
// from before with one from after under a MassAllowance, which MassAllowanceForKey fills for a key
// press; MassOfVessel gives the cargo mass a deletion takes away. Both censuses need the same
// station names, because cargo aboard a station left out of the list is not counted.
constexpr const char* kCargoClassPrefix = "ZOLB\\Cargos\\";
constexpr const char* kTrashCargo = "CargoSpaceTrashR34";
// Indexed by the value of StationTank, so the order must stay that of the enum: propellant,
// oxygen, food.
const char* const kTankNames[kStationTanks] = {"propellant tank", "oxygen reserve", "food reserve"};
// Sums of a few thousand kilograms, compared after as many additions.
constexpr double kToleranceKg = 0.01;
// A save keeps a slot's mass in whole kilograms, a tank's level to a few digits.
constexpr double kSavedSlotKg = 1.0, kSavedTankKg = 0.5;
constexpr double kLargestSumKg = 1e9;

bool IsCargoClass(const std::string& className) {
    // Searching backwards from position 0 can match only at the start of the string, which makes
    // this a case-sensitive prefix test.
    return className.rfind(kCargoClassPrefix, 0) == 0;
}

// Accepts null, so the result of a lookup by name can be passed straight in.
bool Live(const sim::Vessel* v) {
    return v && v->alive && !v->killPending;
}

std::string Kg(double kg) {
    std::ostringstream out;
    out.precision(2);
    out << std::fixed << kg << " kg";
    return out.str();
}

} // namespace

// Slots and flying vessels are summed together, so a cargo that moves from one to the other leaves
// the result as it was. Tanks are left to TanksKg.
double MassCensus::CargoKg() const {
    double kg = flyingKg;
    for (const StationMass& s : stations)
        kg += s.slotsKg;
    return kg;
}

double MassCensus::TanksKg() const {
    double kg = 0;
    for (const StationMass& s : stations)
        for (double tank : s.tankKg)
            kg += tank;
    return kg;
}

const StationMass* MassCensus::Find(const std::string& name) const {
    for (const StationMass& s : stations)
        if (s.name == name) return &s;
    return nullptr;
}

MassCensus TakeMassCensus(sim::Host& host, const std::vector<std::string>& stations) {
    MassCensus census;
    for (int i = 0; i < host.VesselCount(); ++i) {
        const sim::Vessel* v = host.VesselAt(i);
        if (!Live(v) || !IsCargoClass(v->className)) continue;
        census.flyingKg += v->Mass();
        // Sizes are added without their sign, so that two absurd masses of opposite sign cannot
        // cancel out and pass for an ordinary sum.
        census.magnitudeKg += std::fabs(v->Mass());
        ++census.flying;
    }
    for (const std::string& name : stations) {
        const sim::Vessel* v = host.Find(name);
        if (!Live(v) || v->className != "KorvaneStation") continue;
        // The cast is not checked at run time; the class name test above is what ties iface to
        // this type.
        const ShuttlePB* s = static_cast<const ShuttlePB*>(v->iface);
        StationMass m;
        m.name = name;
        for (int slot = 0; slot < kCargoSlots; ++slot) {
            if (!s->Cargo().IsCargoSlotOccupied(slot)) continue;
            const CargoSlot* cargo = s->Cargo().GetSlot(slot);
            m.slotsKg += cargo->mass;
            ++m.slots;
            // Trash stays part of slotsKg as well. The separate sum lets CheckMass tell cargo that
            // a food refill made from cargo that it used.
            if (sim::EqualNoCase(cargo->cargoName, kTrashCargo)) m.trashKg += cargo->mass;
        }
        for (const auto& tank : v->tanks)
            m.tankKg[static_cast<int>(StationTank::Propellant)] += tank->mass;
        // The reserves are held as percentages, so a level of 50 counts as 50 times
        // kReserveKgPerPercent.
        m.tankKg[static_cast<int>(StationTank::Oxygen)] =
            s->Oxygen().Level() * kReserveKgPerPercent;
        m.tankKg[static_cast<int>(StationTank::Food)] = s->Food().Level() * kReserveKgPerPercent;
        census.magnitudeKg += std::fabs(m.slotsKg);
        for (double tank : m.tankKg)
            census.magnitudeKg += std::fabs(tank);
        census.stations.push_back(m);
    }
    return census;
}

MassAllowance MassAllowanceForKey(DWORD key, bool shift, bool ctrl, const std::string& focus) {
    MassAllowance allow;
    allow.station = focus;
    // The modifiers must match exactly: Ctrl+Shift+S is no refill here and leaves the allowance at
    // its default, Keeps.
    if (ctrl && !shift && (key == OAPI_KEY_S || key == OAPI_KEY_O || key == OAPI_KEY_F)) {
        allow.kind = MassAllowance::Kind::Refill;
        allow.tank = key == OAPI_KEY_S   ? StationTank::Propellant
                     : key == OAPI_KEY_O ? StationTank::Oxygen
                                         : StationTank::Food;
    } else if (shift && !ctrl && key == OAPI_KEY_9) {
        allow.kind = MassAllowance::Kind::Catalogue;
    }
    return allow;
}

// Gives 0 for a vessel that is missing, already marked for deletion or of another class. For a
// station it takes a census of that one name and uses only the slots.
double MassOfVessel(sim::Host& host, const std::string& name) {
    const sim::Vessel* v = host.Find(name);
    if (!Live(v)) return 0;
    if (IsCargoClass(v->className)) return v->Mass();
    if (v->className != "KorvaneStation") return 0;
    // The station's tanks leave the census with it.
    const MassCensus one = TakeMassCensus(host, {name});
    return one.stations.empty() ? 0 : one.stations[0].slotsKg;
}

std::string CheckMass(const MassCensus& before, const MassCensus& after,
                      const MassAllowance& allow) {
    using Kind = MassAllowance::Kind;
    if (allow.kind == Kind::Any) return "";
    // A class file may give a cargo an absurd mass (-1e308 kg): sums of such masses keep
    // no kilogram, and the census says nothing of them.
    for (const MassCensus* c : {&before, &after})
        if (!(c->magnitudeKg < kLargestSumKg)) return "";
    // Both magnitudes are below the limit from here on. The test above is written as a negated
    // "less than", so a sum that is not a number also ends the check there.
    const double cargoChange = after.CargoKg() - before.CargoKg();
    const double tanksChange = after.TanksKg() - before.TanksKg();
    // The fixed part covers ordinary sums and the relative part grows with them: 1,000,000 kg in
    // all adds 0.001 kg to the 0.01 kg.
    const double tolerance =
        kToleranceKg + 1e-9 * (std::fabs(before.CargoKg()) + before.TanksKg() + allow.removedKg);
    std::ostringstream failure;

    // A reload is judged on the totals alone and returns before the checks of single tanks, since
    // rounding in the save may move each of them a little.
    if (allow.kind == Kind::Reload) {
        int slots = 0, stations = 0;
        for (const StationMass& s : before.stations) {
            slots += s.slots;
            ++stations;
        }
        // Rounding may add up over the slots and tanks held before: 12 occupied slots allow about
        // 12 kg of cargo, and two stations with three tanks each allow about 3 kg.
        const double cargoSlack = tolerance + kSavedSlotKg * slots;
        const double tankSlack = tolerance + kSavedTankKg * kStationTanks * stations;
        if (std::fabs(cargoChange) > cargoSlack)
            failure << "a save loaded back holds " << Kg(after.CargoKg()) << " of cargo, not "
                    << Kg(before.CargoKg());
        else if (std::fabs(tanksChange) > tankSlack)
            failure << "a save loaded back holds " << Kg(after.TanksKg()) << " in tanks, not "
                    << Kg(before.TanksKg());
        return failure.str();
    }

    // Each station's tanks: only a step lowers them, only a refill raises its own tank.
    double refillGain = 0;
    for (const StationMass& b : before.stations) {
        const StationMass* a = after.Find(b.name);
        if (!a) continue; // deleted: its mass is in removedKg
        for (int t = 0; t < kStationTanks; ++t) {
            const double change = a->tankKg[t] - b.tankKg[t];
            // Just one tank of one station may rise in a refill; the other tanks are held to their
            // old level even then.
            const bool refilled = allow.kind == Kind::Refill && allow.station == b.name &&
                                  static_cast<int>(allow.tank) == t;
            if (refilled) {
                // Kept for the cargo check below, which expects the same amount to be missing from
                // the cargo.
                refillGain = change;
                if (change < -tolerance)
                    failure << b.name << ": a refill lowered the " << kTankNames[t] << " by "
                            << Kg(-change);
            } else if (allow.kind == Kind::Step ? change > tolerance
                                                : std::fabs(change) > tolerance) {
                failure << b.name << ": the " << kTankNames[t] << " went from " << Kg(b.tankKg[t])
                        << " to " << Kg(a->tankKg[t])
                        << (allow.kind == Kind::Step ? " in a step" : "");
            }
            // Stops at the first tank that fails, so the message names one tank only.
            if (!failure.str().empty()) return failure.str();
        }
    }
    // A station that is new in the second census is accepted only while its slots and tanks are
    // empty.
    for (const StationMass& a : after.stations)
        if (!before.Find(a.name) && (a.slotsKg > 0 || a.tankKg[0] + a.tankKg[1] + a.tankKg[2] > 0))
            return a.name + ": a station came with its mass in an operation that makes none";

    // Cargo: what a refill took, what the catalogue and the food refill's trash made.
    double made = 0;
    if (allow.kind == Kind::Refill && allow.tank == StationTank::Food) {
        const StationMass* b = before.Find(allow.station);
        const StationMass* a = after.Find(allow.station);
        if (a && b) made = a->trashKg - b->trashKg;
    }
    // A refill that gains 300 kg of food and makes 40 kg of trash expects the cargo to change by
    // -300 + 40 = -260 kg. A deletion of 500 kg expects -500.
    const double cargoExpected = allow.madeKg - allow.removedKg - refillGain + made;
    const double cargoOff = cargoChange - cargoExpected;
    // The allowance does not know the mass of the cargo that was added, so any gain from nothing
    // up to the largest mass of one cargo passes.
    if (allow.kind == Kind::Catalogue) {
        if (cargoOff < -tolerance || cargoOff > kCargoMaxMassKg + tolerance)
            failure << "the catalogue changed the cargo by " << Kg(cargoChange);
    } else if (std::fabs(cargoOff) > tolerance) {
        if (allow.kind == Kind::Refill)
            failure << allow.station << ": a refill added " << Kg(refillGain) << " to the "
                    << kTankNames[static_cast<int>(allow.tank)] << ", but the cargo went from "
                    << Kg(before.CargoKg()) << " to " << Kg(after.CargoKg())
                    << (made > 0 ? " with " + Kg(made) + " of trash made" : std::string()) << " ("
                    << before.flying << " cargo vessels became " << after.flying << ")";
        else
            failure << Kg(before.CargoKg()) << " of cargo became " << Kg(after.CargoKg())
                    << (allow.removedKg > 0 ? " with " + Kg(allow.removedKg) + " deleted"
                                            : std::string())
                    << " (" << before.flying << " cargo vessels became " << after.flying << ")";
    }
    return failure.str();
}

} // namespace testsupport
