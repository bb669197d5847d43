// The station's airlock as other vessels see it: the airlock box, the open flag and the
// free seats, published on the station's child attachment point "Vask", plus the state
// of the scan for crew coming aboard. Every station owns its own record.
#pragma once

#include "simapi/VesselInterface.h"

#include <cstdint>

constexpr const char* kAirlockPointId = "Vask";
constexpr int kInboundNameChars = 39;
constexpr int kObjectNameChars = 94; // longest vessel name the scan reads

// Values shown on the point before anything has been published.
constexpr int kUnpublishedSeats = 1000;
constexpr int kUnpublishedReserved = 1000;
constexpr int kInboundDefaultWeight = 60;

// Results of DetectInboundCrew.
enum InboundScan : int {
    ScanNothing = 0,
    ScanAirlockEntry = 1,
    ScanTransfer = 2,
    // A transfer vessel addressed to this station without a transfer record of its own:
    // it stays outside with its data, and is reported once.
    ScanTransferUnread = 3,
    ScanNoStation = -3,
};

constexpr double kInboundScanSeconds = 0.25; // simulated time between scans

// A double from another vessel cut to an integer; values beyond the integer range are
// held at its ends and a value that is not a number gives 0.
int32_t CutToInt(double value);

struct CrewAirlock {
    int32_t activeDock;
    float xMin, xMax, yMin, yMax, zMin, zMax; // metres, station frame
    int32_t open;
    int32_t freeSeats;
    int32_t reserved;
    ATTACHMENTHANDLE point; // the AirlockPoint; none until the first airlock is defined
    OBJHANDLE stationHandle;
    VESSEL* station;

    double scanTimer; // seconds of simulated time since the last scan
    OBJHANDLE inboundVessel;
    int32_t inboundIndex; // the vessel index where the scan found inboundVessel
    char inboundName[kInboundNameChars + 1];
    int32_t inboundAge, inboundPulse, inboundWeight;
    // The last transfer vessel reported as having no record, so that it is reported once.
    OBJHANDLE reportedTransfer;
    char unreadTransferName[kObjectNameChars + 1];

    // The values a station's record starts with; the vessel interface is bound later.
    void Reset(OBJHANDLE handle, double scanPhase);

    // Creates the point on the station, or rewrites its three vectors in place.
    void WritePoint();

    // A publication before the point exists is ignored and stores nothing.
    void PublishFreeSeats(int seats);
    void PublishReserved(int value);

    // Looks, at most every kInboundScanSeconds, for a crew vessel inside the airlock box
    // or a transfer vessel addressed to this station; sets inboundVessel and the member.
    int DetectInboundCrew();
    // The scan of DetectInboundCrew once it is due, over the vessels from index `first`
    // on: a vessel that is not for this station is passed over, and so is one taken
    // aboard in vain, when the scan goes on after it.
    int ScanForInbound(int first);
};
