// The station's crew system: the roster, the empty-mass bookkeeping of the crew's
// weights, the airlock and its published attachment point, EVA and transfer, crew
// coming aboard, and the crew's scenario lines. One CrewManager lives inside each station.
#pragma once

#include "host/VesselAPI.h"

#include <cstdint>

constexpr int kMaxCrew = 100;         // records in the roster
constexpr int kCrewNameChars = 25;    // longest crew name kept
constexpr int kCrewCodeChars = 4;     // longest function code kept
constexpr int kCrewNameQueryLimit = 40;  // names of this length or longer are refused

// Result codes of EvaCrewMember.
enum EvaResult : int {
    EvaDone = 1,
    TransferDone = 2,
    NoCrewAboard = 0,
    AirlockClosed = -1,
    TargetAirlockClosed = -2,
    TargetFull = -3,
    NoSuchMember = -4,
    TargetIncompatible = -5,
    CrewSystemError = -6,
};

// Result codes of ProcessInboundCrew.
enum InboundResult : int {
    InboundNone = 0,
    InboundEntered = 1,
    InboundTransferred = 2,
    InboundNotReady = -1,
};

struct CrewMember {
    char name[kCrewNameChars + 1];
    int32_t age;
    int32_t pulse;
    double weight;
    char functionCode[kCrewCodeChars + 1];
};

// Replaces every byte that is not an ASCII letter or digit by a space, in place.
void SanitizeCrewName(char* text);

class CrewManager {
public:
    // Start-up and airlock.
    int InitCrewManager(OBJHANDLE station);
    int DefineAirlock(int open, float xMin, float xMax, float yMin, float yMax, float zMin,
                      float zMax);
    int SetAirlockDoor(const VECTOR3& position, const VECTOR3& rotation);
    int SetMaxSeats(int seats);
    int SetActiveDock(int dock);

    // Roster.
    int AddCrewMember(const char* name, int age, int pulse, int weight, const char* functionCode);
    int RemoveCrewMember(const char* name);
    int GetCrewCount() const;
    const char* GetCrewNameByIndex(int index) const;
    int GetCrewAgeByIndex(int index) const;
    int GetCrewPulseByIndex(int index) const;
    int SetCrewPulseByIndex(int index, int pulse);
    const char* GetCrewFunctionByIndex(int index) const;
    int GetCrewAgeByName(const char* name) const;
    const char* GetCrewFunctionByName(const char* name) const;
    const char* GetLastEvaCrewName() const;
    const char* GetLastEnteredCrewName() const;

    // Leaving and coming aboard.
    int EvaCrewMember(const char* name);
    int ProcessInboundCrew();

    // Scenario lines.
    int SaveCrewToScenario(FILEHANDLE scn) const;
    int LoadCrewFromScenarioLine(const char* line);

private:
    bool ready_ = false;
};
