// Publishing the station's airlock on its attachment point "Vask". The three vectors
// carry data, not geometry: the box in position and direction, and the open flag, the
// reserved value and the free seats in rotation.
#include "crew/CrewAirlock.h"

void CrewAirlock::Reset(OBJHANDLE handle, double scanPhase) {
    activeDock = 0;
    xMin = xMax = yMin = yMax = zMin = zMax = 0.0f;
    open = 0;
    freeSeats = kUnpublishedSeats;
    reserved = kUnpublishedReserved;
    point = nullptr;
    stationHandle = handle;
    station = nullptr;
    scanTimer = scanPhase;
    inboundVessel = nullptr;
    inboundIndex = -1;
    reportedTransfer = nullptr;
    unreadTransferName[0] = '\0';
    inboundName[0] = '\0';
    inboundAge = 0;
    inboundPulse = 0;
    inboundWeight = kInboundDefaultWeight;
}

void CrewAirlock::WritePoint() {
    if (!station) return;
    const VECTOR3 position = _V(xMin, xMax, yMin);
    const VECTOR3 direction = _V(yMax, zMin, zMax);
    const VECTOR3 rotation = _V(open ? 1.0 : 0.0, reserved, freeSeats);
    if (!point)
        point =
            station->CreateAttachment(false, position, direction, rotation, kAirlockPointId, false);
    else
        station->SetAttachmentParams(point, position, direction, rotation);
}

void CrewAirlock::PublishFreeSeats(int seats) {
    if (!point) return;
    freeSeats = seats;
    WritePoint();
}

void CrewAirlock::PublishReserved(int value) {
    if (!point) return;
    reserved = value;
    WritePoint();
}
