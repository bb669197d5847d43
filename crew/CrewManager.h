// The station's crew system: the roster, the empty-mass bookkeeping of the crew's
// weights, the airlock and its published attachment point, EVA and transfer, crew
// coming aboard, and the crew's scenario lines. One CrewManager lives inside each station.
#pragma once

#include "crew/CrewAirlock.h"
#include "crew/CrewTransferRecord.h"
#include "crew/CrewLimits.h"
#include "simapi/VesselInterface.h"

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
    // The exchange file cannot be written: the crew vessel would not know its member.
    ExchangeFileError = -8,
    // The crew vessel's class file is not installed, and the simulator ends when it is
    // asked for a vessel of a class it cannot find.
    CrewClassMissing = -9,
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
    SpawnFileNotWritten = -5,     // the exchange file cannot be written
    SpawnNoClassFile = -6,        // the crew vessel's class file is missing
};

// The class files the simulator looks for, in its order, when it creates a crew vessel.
constexpr const char* kCrewClassFiles[] = {"config\\vessels\\Vask.cfg", "config\\Vask.cfg"};
// Whether one of them is there.
bool CrewClassFileExists();

// A transfer that no station takes aboard in this long (seconds of simulated time) comes
// back: a receiver with a crew system scans about four times a second, so by then every
// one that would take the member has had forty chances.
constexpr double kTransferReturnSeconds = 10.0;
constexpr const char* kPendingTransferKey = "VASKSENT";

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

// Results of AdvancePendingTransfer.
enum PendingResult : int {
    PendingNone = 0,     // nothing pending, or still waiting
    PendingArrived = 1,  // the receiver took the member aboard
    PendingReturned = 2, // nobody took him: he is aboard again (GetLastReturnedCrewName)
};

struct CrewMember {
    char name[kCrewNameChars + 1];
    int32_t age;
    int32_t pulse;
    double weight;
    char functionCode[kCrewCodeChars + 1];
};

// The member a crew vessel carries on its last parent point, when that point is its data
// point "V-As" (age, pulse, weight).
bool ReadCrewDataPoint(const VESSEL* vessel, int32_t& age, int32_t& pulse, int32_t& weight);

// A member's display name as crew vessels carry it: "code-name", or the name alone.
void MakeDisplayName(const CrewMember& member, char* out, size_t size);
// Age, pulse and the station's value as a crew vessel is sent them: a value outside what
// the crew vessel module takes is replaced.
int SentAge(int age);
int SentPulse(int pulse);
int SentAuxValue(int auxValue);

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
    // A VASKSENT line without a transfer vessel's name and a member, or a second one.
    NotPendingTransfer,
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

// A member in transfer as his sender keeps him until the receiver takes him aboard or he
// comes back: his record, the transfer vessel's name and how long he has been waiting.
struct PendingTransfer {
    bool active;
    char vesselName[kCrewVesselNameChars + 1];
    CrewMember member;
    double waitedSeconds;
    double sinceLookSeconds; // since the sender last looked for his vessel
    // His vessel was seen carrying him without his record at the last look.
    bool seenWithoutRecord;
    // Loaded from a scenario, his record is yet to be put back (RestorePendingRecord).
    bool recordToRestore;
};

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
    // Called after every step: a transfer this station sent that nobody has taken aboard
    // after kTransferReturnSeconds brings its member back (PendingResult).
    int AdvancePendingTransfer(double stepSeconds);
    const char* GetLastReturnedCrewName() const { return lastReturnedName_; }
    bool HasPendingTransfer() const { return pending_.active; }
    // Before the first step after a scenario load: puts the record of a member it holds in
    // transfer back into
    // the exchange file when the file holds none, or one for his vessel but another
    // member; left from a later run, since one vessel name has one transfer at a time.
    void RestorePendingRecord();
    // The member in transfer and his vessel; empty texts when there is none.
    const char* GetPendingTransferName() const {
        return pending_.active ? pending_.member.name : "";
    }
    const char* GetPendingTransferVessel() const {
        return pending_.active ? pending_.vesselName : "";
    }

    // Scenario lines.
    int SaveCrewToScenario(FILEHANDLE scn) const;
    // The report, when given, says why a line was not taken.
    int LoadCrewFromScenarioLine(const char* line, CrewLineReport* report = nullptr);
    // Whether the line has the key of a crew line or of a pending transfer, whatever its
    // value.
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
    // The member sent, his record as written and the values his vessel carries.
    void BeginPendingTransfer(const CrewMember& member, const char* vesselName);
    CrewTransferRecord PendingRecord() const;
    bool PendingRecordThere() const;
    int SettlePendingTransfer();
    int LoadPendingTransferLine(const char* line);
    void SavePendingTransfer(FILEHANDLE scn) const;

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
    PendingTransfer pending_ = {};
    char spawnedName_[kCrewVesselNameChars + 6] = {}; // the crew vessel made last
    char lastReturnedName_[kCrewNameChars + 1] = {};
};
