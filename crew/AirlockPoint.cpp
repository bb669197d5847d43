// Publishing the station's airlock on its attachment point "Vask", and recognising the
// point on another vessel.
#include "crew/AirlockPoint.h"

#include <cstring>

bool IsAirlockPoint(const VESSEL* vessel, ATTACHMENTHANDLE point) {
    // A null point gives a null id and so false. The id must match whole and with case.
    const char* id = point ? vessel->GetAttachmentId(point) : nullptr;
    return id && std::strcmp(id, kAirlockPointId) == 0;
}

// The station stays null here, and until it is bound WritePoint does nothing.
void AirlockPoint::Reset(OBJHANDLE handle) {
    xMin = xMax = yMin = yMax = zMin = zMax = 0.0f;
    open = false;
    freeSeats = kUnpublishedSeats;
    reserved = kUnpublishedReserved;
    point = nullptr;
    stationHandle = handle;
    station = nullptr;
}

void AirlockPoint::WritePoint() {
    if (!station) return;
    const VECTOR3 position = _V(xMin, xMax, yMin);
    const VECTOR3 direction = _V(yMax, zMin, zMax);
    // An open airlock with 4 free seats and nothing reserved yet is written as (1, 1000, 4).
    const VECTOR3 rotation = _V(open ? 1.0 : 0.0, reserved, freeSeats);
    if (!point)
        point =
            station->CreateAttachment(false, position, direction, rotation, kAirlockPointId, false);
    else
        station->SetAttachmentParams(point, position, direction, rotation);
}

// All three vectors are written again from the record, so the box, open flag and reserved value
// keep their last stored state.
void AirlockPoint::PublishFreeSeats(int seats) {
    if (!point) return;
    freeSeats = seats;
    WritePoint();
}

void AirlockPoint::PublishReserved(int value) {
    if (!point) return;
    reserved = value;
    WritePoint();
}
