// The station's airlock as other vessels see it: the airlock box, the open flag and the
// free seats, published on the station's child attachment point "Vask". The three
// vectors carry data, not geometry: the box in position and direction, and the open
// flag, the reserved value and the free seats in rotation. A docked vessel that takes
// part in the crew scheme publishes the same point. Every station owns its own record.
#pragma once

#include "simapi/VesselInterface.h"

#include <cstdint>

constexpr const char* kAirlockPointId = "Vask";

// Values shown on the point before anything has been published.
constexpr int kUnpublishedSeats = 1000;
constexpr int kUnpublishedReserved = 1000;

// Whether the point of `vessel` is an airlock point: its id is "Vask". Its rotation holds
// the open flag (x) and the free seats (z).
bool IsAirlockPoint(const VESSEL* vessel, ATTACHMENTHANDLE point);

struct AirlockPoint {
    float xMin, xMax, yMin, yMax, zMin, zMax; // metres, station frame
    bool open;
    int32_t freeSeats;
    int32_t reserved;
    ATTACHMENTHANDLE point; // none until the first airlock is defined
    // The station the point is published on; its interface is bound later.
    OBJHANDLE stationHandle;
    VESSEL* station;

    // The values a station's record starts with.
    void Reset(OBJHANDLE handle);

    // Creates the point on the station, or rewrites its three vectors in place.
    void WritePoint();

    // A publication before the point exists is ignored and stores nothing.
    void PublishFreeSeats(int seats);
    void PublishReserved(int value);
};
