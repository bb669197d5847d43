// Finding the nearest station's airlock box from its published airlock point.
#include "sim/crewmodule/AirlockGuide.h"

#include <cmath>
#include <cstring>

namespace crewmodule {

namespace {

constexpr const char* kAirlockPointId = "Vask";

// The vessel's first child point "Vask", or null.
ATTACHMENTHANDLE AirlockPoint(const VESSEL& vessel) {
    const DWORD count = vessel.AttachmentCount(false);
    for (DWORD i = 0; i < count; ++i) {
        ATTACHMENTHANDLE point = vessel.GetAttachmentHandle(false, i);
        const char* id = point ? vessel.GetAttachmentId(point) : nullptr;
        if (id && std::strcmp(id, kAirlockPointId) == 0) return point;
    }
    return nullptr;
}

// A direction given in the global frame, turned into the vessel's own axes.
VECTOR3 OwnAxes(const VESSEL& vessel, const VECTOR3& global) {
    VECTOR3 origin{}, tip{};
    vessel.GetGlobalPos(origin);
    vessel.Global2Local(origin + global, tip);
    return tip;
}

// Guards the cast, since converting NaN or a double beyond int's range is undefined: both give 0
// here. Fractions are cut toward zero, so 2.9 gives 2; a negative count within the limits passes
// through.
int ToSeats(double value) {
    if (!(value == value) || value < -1e6 || value > 1e6) return 0;
    return static_cast<int>(value);
}

} // namespace

// Works in two passes: the loop over the vessels only picks the nearest one with an airlock point,
// then the box, dock, direction and speed are worked out for that one alone. Handles in the result
// are borrowed from the simulation, so call again rather than keep them across steps.
AirlockGuide FindAirlock(const VESSEL& self) {
    AirlockGuide guide;
    VECTOR3 own{};
    self.GetGlobalPos(own);
    VESSEL* station = nullptr;
    ATTACHMENTHANDLE point = nullptr;
    const int count = oapiGetVesselCount();
    for (int i = 0; i < count; ++i) {
        OBJHANDLE other = oapiGetVesselByIndex(i);
        if (!other || other == self.GetHandle()) continue;
        VESSEL* vessel = oapiGetVesselInterface(other);
        if (!vessel) continue;
        ATTACHMENTHANDLE found = AirlockPoint(*vessel);
        if (!found) continue;
        VECTOR3 pos{};
        oapiGetGlobalPos(other, &pos);
        const double distance = length(pos - own);
        // The null station lets the first candidate in whatever its distance; on a tie the lower
        // index stays.
        if (!station || distance < guide.stationDistance) {
            station = vessel;
            point = found;
            guide.station = other;
            guide.stationDistance = distance;
        }
    }
    if (!station) return guide;

    VECTOR3 low{}, high{}, state{};
    station->GetAttachmentParams(point, low, high, state);
    const double box[6] = {low.x, low.y, low.z, high.x, high.y, high.z};
    std::memcpy(guide.box, box, sizeof box);
    guide.open = state.x != 0;
    guide.freeSeats = ToSeats(state.z);
    // The box holds min and max side by side per axis, so each pair averages to one coordinate: x
    // from -1 to 3 gives 1.
    const VECTOR3 centre = _V((box[0] + box[1]) / 2, (box[2] + box[3]) / 2, (box[4] + box[5]) / 2);

    double nearestDock = 0;
    const unsigned docks = station->DockCount();
    for (unsigned n = 0; n < docks; ++n) {
        DOCKHANDLE dock = station->GetDockHandle(n);
        if (!dock) continue;
        VECTOR3 pos{}, dir{}, rot{};
        station->GetDockParams(dock, pos, dir, rot);
        const double distance = length(pos - centre);
        // Dock 0 means none chosen yet, which is why the stored number is n + 1.
        if (guide.dock == 0 || distance < nearestDock) {
            guide.dock = static_cast<int>(n) + 1;
            guide.docked = station->GetDockStatus(dock);
            nearestDock = distance;
        }
    }

    VECTOR3 centreGlobal{};
    station->Local2Global(centre, centreGlobal);
    self.Global2Local(centreGlobal, guide.toBox);

    VECTOR3 velocity{};
    self.GetRelativeVel(guide.station, velocity);
    // This is the crew vessel's velocity minus the station's, so a component with the same sign as
    // in toBox closes the distance on that axis.
    guide.speed = OwnAxes(self, velocity);

    // The station's own test: the crew vessel's place in its frame, strictly inside.
    VECTOR3 selfLocal{}, stationLocal{}, stationPos{};
    station->GetGlobalPos(stationPos);
    station->Global2Local(own, selfLocal);
    station->Global2Local(stationPos, stationLocal);
    const VECTOR3 at = selfLocal - stationLocal;
    // A position exactly on a face counts as outside, and a box with no extent on some axis
    // contains nothing.
    guide.inside = box[0] < at.x && at.x < box[1] && box[2] < at.y && at.y < box[3] &&
                   box[4] < at.z && at.z < box[5];
    return guide;
}

} // namespace crewmodule
