// The station's crew system: the roster, the empty-mass bookkeeping of the crew's
// weights, the airlock and its published attachment point, EVA and transfer, crew
// coming aboard, and the crew's scenario lines. One CrewManager lives inside each station.
#pragma once

#include "crew/AirlockPoint.h"
#include "crew/CrewLine.h"
#include "crew/CrewMember.h"
#include "crew/CrewResults.h"
#include "crew/CrewTransferRecord.h"
#include "crew/CrewVessel.h"
#include "crew/InboundScan.h"
#include "crew/PendingTransfer.h"
#include "simapi/VesselInterface.h"

#include <cstdint>

constexpr int kMaxCrew = 100;           // records in the roster
constexpr int kCrewNameQueryLimit = 40; // names of this length or longer are refused
constexpr int kMaxSeatsLimit = 100;     // largest capacity SetMaxSeats accepts
// The crew system's seats until the vessel sets its own (the station sets kStationSeats).
constexpr int kDefaultSeats = 8;

class CrewManager {
  public:
    CrewManager() = default;
    // A member in transfer is listed module-wide by the address of his record here, and
    // a member taken aboard by this manager's; neither may move or be copied.
    CrewManager(const CrewManager&) = delete;
    CrewManager& operator=(const CrewManager&) = delete;
    ~CrewManager();

    // Start-up and airlock.
    CrewStartResult InitCrewManager(OBJHANDLE station);
    int DefineAirlock(int open, float xMin, float xMax, float yMin, float yMax, float zMin,
                      float zMax);
    int SetAirlockDoor(const VECTOR3& position, const VECTOR3& rotation);
    bool SetMaxSeats(int seats);
    int SetActiveDock(int dock);

    // Roster.
    // True when the member came aboard, false when the roster takes him not.
    bool AddCrewMember(const char* name, int age, int pulse, int weight, const char* functionCode);
    bool RemoveCrewMember(const char* name);
    int GetCrewCount() const;
    const char* GetCrewNameByIndex(int index) const;
    int GetCrewAgeByIndex(int index) const;
    int GetCrewPulseByIndex(int index) const;
    bool SetCrewPulseByIndex(int index, int pulse);
    const char* GetCrewFunctionByIndex(int index) const;
    int GetCrewAgeByName(const char* name) const;
    const char* GetCrewFunctionByName(const char* name) const;
    const char* GetLastEvaCrewName() const;
    const char* GetLastEnteredCrewName() const;
    // Where the member who came aboard last stood in the roster then (his name may be
    // another member's too), for the message right after ProcessInboundCrew; -1 for none.
    int GetLastEnteredCrewIndex() const;
    // The transfer vessel that ProcessInboundCrew last found without a record.
    const char* GetUnreadTransferName() const { return inbound_.unreadTransferName; }

    // Leaving and coming aboard.
    EvaResult EvaCrewMember(const char* name);
    // The same for the member at a roster index: the one the operator selected, even
    // where another member has his name.
    EvaResult EvaCrewMemberAt(int index);
    // The free seats published by the vessel docked at the station's port, or -1.
    int GetDockedFreeSeats(int dock) const;
    // Puts a member outside as a crew vessel: at the door for an EVA, in the docked
    // vessel's airlock for a transfer. Writes the exchange file first.
    SpawnResult SpawnCrewVessel(const char* displayName, int age, int auxValue, int pulse,
                                int weight, const char* mesh);
    InboundResult ProcessInboundCrew();
    // Called after every step: a transfer this station sent that nobody has taken aboard
    // after kTransferReturnSeconds brings its member back.
    PendingResult AdvancePendingTransfer(double stepSeconds);
    const char* GetLastReturnedCrewName() const { return lastReturnedName_; }
    bool HasPendingTransfer() const { return pending_.active; }
    // Before the first step after a scenario load: puts the record of a member it holds in
    // transfer back into the exchange file when the file holds none, or one for his vessel
    // but another member; left from a later run, since one vessel name has one transfer
    // at a time.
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
    void RemoveCrewMemberAt(int index);
    // EvaCrewMember's checks and leaving after the readiness and the name, for the member
    // of that name, or for the one at index when name is null.
    EvaResult LeaveStation(const char* name, int index);
    // Moves the station's empty mass by the weight that joins (+) or leaves (-) the crew.
    void ShiftEmptyMass(double weightKg);
    void ClearRoster();
    void PublishSeats();
    // The vessel docked at the active port, or null.
    OBJHANDLE DockedAtActivePort() const;
    // SpawnCrewVessel's two ways out, each given the record it writes.
    SpawnResult SpawnEvaVessel(const char* displayName, const char* mesh,
                               CrewTransferRecord& record);
    SpawnResult SpawnTransferVessel(OBJHANDLE docked, CrewTransferRecord& record);
    // Creates the crew vessel of a free name and turns it by the door's angles; null when
    // the host made none.
    OBJHANDLE CreateCrewVessel(const char* name, const VESSELSTATUS& status,
                               const MATRIX3& leftRotation);
    // ProcessInboundCrew once the scan found someone to take aboard.
    InboundResult TakeInboundAboard(ScanResult found);
    // The member sent, his record as written and the values his vessel carries.
    void BeginPendingTransfer(const CrewMember& member, const char* vesselName);
    CrewTransferRecord PendingRecord() const;
    bool PendingRecordThere() const;
    PendingResult SettlePendingTransfer();
    // He is off the sender's hands (aboard elsewhere, or back).
    void EndPendingTransfer();
    // The member handed back by a receiver that left the simulation comes back aboard.
    PendingResult TakeBackHandedMember();
    // Before a new transfer: settles this station's own one when it is known to be over.
    void SettleBeforeSending();
    static void NoteArrivalsElsewhere();
    bool LoadPendingTransferLine(const char* line);
    void SavePendingTransfer(FILEHANDLE scn) const;

    CrewMember members_[kMaxCrew] = {};
    int32_t memberCount_ = 0;
    int32_t maxSeats_ = kDefaultSeats;
    double crewMass_ = 0; // kg, the part of the station's empty mass that is crew
    bool startupDone_ = false;
    bool airlockDefined_ = false;
    bool airlockOpen_ = false;
    int32_t activeDock_ = 0;           // the docking port a transfer goes through
    VECTOR3 doorPosition_ = {0, 0, 3}; // metres, station frame
    VECTOR3 doorRotation_ = {0, 0, 0}; // radians
    int32_t auxValue_ = kCrewAuxValue;
    bool loadPending_ = false;
    char lastEvaName_[kCrewNameChars + 1] = {};
    char lastEnteredName_[kCrewNameChars + 1] = {};
    int32_t lastEnteredIndex_ = -1;
    AirlockPoint airlock_ = {};
    InboundScan inbound_ = {};
    PendingTransfer pending_ = {};
    char spawnedName_[kCrewVesselNameChars + 6] = {}; // the crew vessel made last
    char lastReturnedName_[kCrewNameChars + 1] = {};
};
