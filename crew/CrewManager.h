// The station's crew system: the roster, the empty-mass bookkeeping of the crew's
// weights, the airlock and its published attachment point, EVA and transfer, crew
// coming aboard, and the crew's scenario lines. One CrewManager lives inside each station.
#pragma once

#include "crew/CrewAirlock.h"
#include "crew/CrewLimits.h"
#include "host/VesselInterface.h"

#include <cstddef>
#include <cstdint>

constexpr int kMaxCrew = 100;           // records in the roster
constexpr int kCrewNameChars = 25;      // longest crew name kept
constexpr int kCrewCodeChars = 4;       // longest function code kept
constexpr int kCrewNameQueryLimit = 40; // names of this length or longer are refused
constexpr int kMaxSeatsLimit = 100;     // largest capacity SetMaxSeats accepts
// The crew system's seats until the vessel sets its own (the station sets kStationSeats).
constexpr int kDefaultSeats = 8;
constexpr int kCrewAuxValue = 100; // handed to every crew vessel in its exchange record

// The crew vessel module; without its file the crew system stays switched off.
constexpr const char* kCrewModuleFile = "modules\\Vask.dll";
constexpr const char* kCrewScenarioKey = "VASKCREW";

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
    // A transfer sent earlier is not aboard its vessel yet: its record would be
    // overwritten, or its vessel's name taken. The member stays aboard.
    TransferWaiting = -7,
};

// Results of SpawnCrewVessel; EvaCrewMember turns them into its own codes.
enum SpawnResult : int {
    SpawnedEva = 1,
    SpawnedTransfer = 2,
    SpawnNotCreated = 0,          // no free name, or the host made no EVA vessel
    SpawnNoTargetPoint = -1,      // the docked vessel has no airlock point
    SpawnTargetClosed = -2,       // its airlock points are all closed
    SpawnNoInterface = -3,        // no interface for the station or the docked vessel
    SpawnTransferWaiting = -4,    // an earlier transfer is not taken aboard yet
    SpawnNoTransferInterface = 3, // no interface for the new transfer vessel
};

// Crew vessels: their class, the name prefixes that tell an EVA vessel from one sent to
// a docked vessel, and the point on which they carry their member's age, pulse and weight.
constexpr const char* kCrewVesselClass = "Vask";
constexpr const char* kEvaVesselPrefix = "Vask_";
constexpr const char* kTransferVesselPrefix = "VaskT";
constexpr const char* kCrewDataPointId = "V-As";
constexpr int kCrewVesselNameChars = 38; // before a number is appended
constexpr int kCrewVesselNumbers = 399;  // numbered names tried when a name is taken

// The name of a transfer vessel addressed to `destination`: "VaskT" and the destination,
// cut to kCrewVesselNameChars, spaces written as "_". The sender names the vessel so and
// the receiver knows its own by it, so both cut the names the same way.
void MakeTransferVesselName(const char* destination, char* name, size_t size);

// Result codes of ProcessInboundCrew.
enum InboundResult : int {
    InboundNone = 0,
    InboundEntered = 1,
    InboundTransferred = 2,
    // A transfer vessel addressed to this station has no transfer record: it stays
    // outside (GetUnreadTransferName names it).
    InboundTransferUnread = 3,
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

// Writes every blank of text as "_", in place: a crew line and a crew vessel's name hold
// no blanks, and the reader of either turns each "_" back into a blank.
void SpacesToUnderscores(char* text);

// The function code as a crew line and a crew vessel's name carry it, "code-name...": a
// "-" or a blank inside it would split it from the name when it is read back, and a ";"
// would start a comment of the scenario file, so they are written as "_".
void WriteFunctionCode(const char* code, char* out, size_t size);

// Why a crew line was not taken. The station drops such a line without a word; the
// installation check tells the add-on maker.
enum class CrewLineFault {
    None,
    NotCrewLine,     // the key is not VASKCREW
    NotReady,        // the crew system is off (no crew vessel module) or not set up
    RosterFull,      // every seat is taken
    NoDash,          // the value holds no "-"
    EmptyName,       // nothing of the name is left
    NoAge,           // no "-" before the age
    AgeOutOfRange,   // outside kCrewAgeMin..kCrewAgeMax
    NoPulse,         // no "-" before the pulse
    PulseOutOfRange, // outside kCrewLinePulseMin..kCrewPulseMax
    NoWeight,        // no "-" before the weight
    WeightOutOfRange,
};

// What the crew reader made of one scenario line.
struct CrewLineReport {
    CrewLineFault fault;
    CrewMember member; // the fields as far as they were read
    bool nameCut;      // the name ran on past kCrewNameChars characters
    bool codeCut;      // the function code ran on past kCrewCodeChars characters
};

// Reads a "VASKCREW" line into member (the key is not checked). None when every field
// was read and is within its limits.
CrewLineFault ReadCrewLine(const char* line, CrewMember& member, CrewLineReport* report = nullptr);

// Start-up results of InitCrewManager and CheckCrewModule.
enum CrewStartResult : int {
    CrewStarted = 1,
    CrewNoStation = -1,
    CrewModuleMissing = -999,
};

// 1 when the crew vessel module's file is installed, CrewModuleMissing otherwise.
int CheckCrewModule();

// R times the door turns about x, y and z (radians), in that order.
MATRIX3 RotateByDoorAngles(const MATRIX3& R, const VECTOR3& angles);
// Turns a vessel just created to `base` times the door turns. The base is the rotation
// matrix of the vessel it leaves: the status record's angles are not, since a landed
// vessel's record gives its attitude against the ground.
void ApplyDoorRotation(const VECTOR3& angles, const MATRIX3& base, OBJHANDLE vessel);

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
    // The transfer vessel that ProcessInboundCrew last found without a record.
    const char* GetUnreadTransferName() const { return airlock_.unreadTransferName; }

    // Leaving and coming aboard.
    int EvaCrewMember(const char* name);
    // The free seats published by the vessel docked at the station's port, or -1.
    int GetDockedFreeSeats(int dock) const;
    // Puts a member outside as a crew vessel: at the door for an EVA, in the docked
    // vessel's airlock for a transfer. Writes the exchange file first.
    int SpawnCrewVessel(const char* displayName, int age, int auxValue, int pulse, int weight,
                        const char* mesh);
    int ProcessInboundCrew();

    // Scenario lines.
    int SaveCrewToScenario(FILEHANDLE scn) const;
    // The report, when given, says why a line was not taken.
    int LoadCrewFromScenarioLine(const char* line, CrewLineReport* report = nullptr);
    // Whether the line has the crew lines' key, whatever its value.
    static bool IsCrewLine(const char* line);
    // False while the crew system is switched off (no crew vessel module), when it reads
    // and writes no crew line.
    bool IsRunning() const { return Ready(); }

  private:
    bool Ready() const { return startupDone_ && airlockDefined_; }
    const CrewMember* FindByName(const char* name) const;
    // Moves the station's empty mass by the weight that joins (+) or leaves (-) the crew.
    void ShiftEmptyMass(double weightKg);
    void ClearRoster();
    void PublishSeats();
    // The vessel docked at the active port, or null.
    OBJHANDLE DockedAtActivePort() const;
    // ProcessInboundCrew once the scan found someone (a result of DetectInboundCrew).
    int TakeInboundAboard(int found);

    CrewMember members_[kMaxCrew] = {};
    int32_t memberCount_ = 0;
    int32_t maxSeats_ = kDefaultSeats;
    double crewMass_ = 0; // kg, the part of the station's empty mass that is crew
    OBJHANDLE stationHandle_ = nullptr;
    bool startupDone_ = false;
    bool airlockDefined_ = false;
    int32_t airlockOpen_ = 0;
    VECTOR3 doorPosition_ = {0, 0, 3}; // metres, station frame
    VECTOR3 doorRotation_ = {0, 0, 0}; // radians
    int32_t auxValue_ = kCrewAuxValue;
    bool loadPending_ = false;
    char lastEvaName_[kCrewNameChars + 1] = {};
    char lastEnteredName_[kCrewNameChars + 1] = {};
    CrewAirlock airlock_ = {};
};
