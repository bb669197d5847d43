// The crew vessel's way home: the nearest station that publishes a crew airlock, the
// airlock box of its active dock, and where that box lies from the crew vessel.
//
// A station tells other vessels about its airlock only on its child attachment point
// "Vask": position (xMin, xMax, yMin) and direction (yMax, zMin, zMax) are the box of
// its active dock in the station's frame, rotation is (open 1 or closed 0, reserved,
// free seats). The dock is the station's docking port nearest to the box's centre.
#pragma once

#include "simapi/VesselInterface.h"

namespace crewmodule {

struct AirlockGuide {
    OBJHANDLE station = nullptr; // none in sight: nothing below holds
    double stationDistance = 0;  // m, centre to centre
    bool open = false;
    int freeSeats = 0;
    int dock = 0;                       // the active dock, 1..; 0 when the station has none
    OBJHANDLE docked = nullptr;         // what is docked at that dock
    double box[6] = {0, 0, 0, 0, 0, 0}; // xMin, xMax, yMin, yMax, zMin, zMax, station frame
    VECTOR3 toBox{};                    // m, to the box's centre, in the crew vessel's axes
    VECTOR3 speed{};                    // m/s against the station, in the crew vessel's axes
    bool inside = false;                // strictly inside the box, as the station checks
};

// Looks at every vessel of the simulation for the crew vessel `self`. Allocates nothing.
AirlockGuide FindAirlock(const VESSEL& self);

} // namespace crewmodule
