// A member in transfer, as his sender keeps him: until a receiver takes him aboard, or,
// when none has after kTransferReturnSeconds and kTransferReturnSteps, until he comes
// back aboard the sender. The transfer record in the exchange file is the token: a
// receiver takes the member only with it, and removes it and his vessel as he comes
// aboard. So the sender takes him back while the record is still there, or when his
// vessel still carries him at two looks without it (a vessel deleted in a frame goes only
// at the frame's end), or when neither is left and the file holds another's record. A
// receiver of this module tells the sender at once (crew/WaitingTransfers.h), and gives
// him back when it leaves in that frame. The sender saves the member in a "VASKSENT"
// line, so that a scenario saved during the transfer knows his name again.
#include "crew/CrewLine.h"
#include "crew/CrewManager.h"
#include "crew/CrewTransferRecord.h"
#include "crew/CrewVessel.h"
#include "crew/InboundCandidates.h"
#include "crew/InboundScan.h"
#include "crew/PendingTransfer.h"
#include "crew/WaitingTransfers.h"

#include "platform/BoundedText.h"
#include "platform/Paths.h"

#include <cstring>

namespace {

constexpr size_t kLineChars = 400;
// Seconds between two tries when the member cannot come back yet (no free seat).
constexpr double kRetrySeconds = 1.0;

bool SameRecord(const CrewTransferRecord& a, const CrewTransferRecord& b) {
    return std::strcmp(a.name, b.name) == 0 && std::strcmp(a.mesh, b.mesh) == 0 && a.age == b.age &&
           a.pulse == b.pulse && a.weight == b.weight;
}

// oapiGetObjectByName takes the name as a writable text.
OBJHANDLE VesselNamed(const char* name) {
    char copy[kCrewVesselNameChars + 1];
    platform::CopyText(copy, sizeof copy, name);
    return oapiGetObjectByName(copy);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Whether the crew vessel is still out carrying the member of this record. A vessel taken
// aboard this step is still listed until the frame ends, and is no longer his.
bool CarriesHim(OBJHANDLE vessel, const CrewTransferRecord& sent) {
    const VESSEL* crewVessel = vessel ? oapiGetVesselInterface(vessel) : nullptr;
    const char* cls = crewVessel ? crewVessel->GetClassName() : nullptr;
    int32_t age = 0, pulse = 0, weight = 0;
    return cls && std::strncmp(cls, kCrewVesselClass, std::strlen(kCrewVesselClass)) == 0 &&
           !InboundCandidates::TakenThisStep(vessel) &&
           ReadCrewDataPoint(crewVessel, age, pulse, weight) && age == sent.age &&
           pulse == sent.pulse && weight == sent.weight;
}

} // namespace

CrewManager::~CrewManager() {
    if (pending_.active) WaitingTransfers::Remove(&pending_);
    WaitingTransfers::ReceiverGone(this);
}

// Before a record is written over an absent one: a listed member whose vessel and record
// are both gone was taken aboard by a receiver outside this module, which tells nobody;
// his sender learns it now, before a new record could be taken for his.
void CrewManager::NoteArrivalsElsewhere() {
    CrewTransferRecord onDisk;
    if (ReadTransferRecord(kTransferExchangeFile, onDisk)) return;
    for (int i = 0; i < WaitingTransfers::Count(); ++i) {
        PendingTransfer* t = WaitingTransfers::At(i);
        // One loaded from a scenario has his record put back before the first step.
        if (!t->active || t->taken || t->handedBack || t->recordToRestore) continue;
        if (CarriesHim(VesselNamed(t->vesselName), t->record)) continue;
        t->taken = true;
        t->takenBy = nullptr;
        t->takenAt = -1;
    }
}

CrewTransferRecord CrewManager::PendingRecord() const {
    const CrewMember& member = pending_.member;
    char displayName[kTransferTextBytes];
    MakeDisplayName(member, displayName, sizeof displayName);
    CrewTransferRecord record = MakeCrewVesselRecord(displayName, member.age, member.pulse,
                                                     auxValue_, static_cast<int>(member.weight));
    platform::CopyText(record.mesh, sizeof record.mesh, pending_.vesselName, kTransferTextChars);
    return record;
}

void CrewManager::BeginPendingTransfer(const CrewMember& member, const char* vesselName) {
    EndPendingTransfer();
    pending_.active = true;
    pending_.member = member;
    platform::CopyText(pending_.vesselName, sizeof pending_.vesselName, vesselName);
    pending_.record = PendingRecord();
    // Unlisted (the list full), he is known only by his record and his vessel.
    WaitingTransfers::Add(&pending_);
}

void CrewManager::EndPendingTransfer() {
    WaitingTransfers::Remove(&pending_);
    pending_ = PendingTransfer{};
}

PendingResult CrewManager::AdvancePendingTransfer(double stepSeconds) {
    if (!pending_.active) return PendingResult::None;
    if (pending_.handedBack) return TakeBackHandedMember();
    if (pending_.taken) {
        // Aboard for good once the frame he was taken in has ended with his receiver.
        if (pending_.takenBy && !(oapiGetSimTime() > pending_.takenAt)) return PendingResult::None;
        EndPendingTransfer();
        return PendingResult::Arrived;
    }
    pending_.waitedSeconds += stepSeconds;
    ++pending_.waitedSteps;
    pending_.sinceLookSeconds += stepSeconds;
    // Looked at about as often as the receivers scan: whether his vessel is still out,
    // and, once it has gone or his wait is over, whether his record went with him.
    if (!(pending_.sinceLookSeconds > kInboundScanSeconds)) return PendingResult::None;
    pending_.sinceLookSeconds = 0;
    // Steps as well as time: at a high time acceleration ten seconds pass within the step
    // that made his vessel, before a receiver listed after this station has scanned.
    const bool waitOver = pending_.waitedSeconds >= kTransferReturnSeconds &&
                          pending_.waitedSteps >= kTransferReturnSteps;
    if (VesselNamed(pending_.vesselName) && !waitOver) return PendingResult::None;
    return SettlePendingTransfer();
}

void CrewManager::SettleBeforeSending() {
    if (!pending_.active || pending_.handedBack || pending_.recordToRestore) return;
    if (pending_.taken) {
        if (!pending_.takenBy || oapiGetSimTime() > pending_.takenAt) EndPendingTransfer();
        return;
    }
    // His vessel and his record both gone: a receiver took him.
    CrewTransferRecord onDisk;
    if (!CarriesHim(VesselNamed(pending_.vesselName), pending_.record) &&
        !ReadTransferRecord(kTransferExchangeFile, onDisk))
        EndPendingTransfer();
}

PendingResult CrewManager::TakeBackHandedMember() {
    // His receiver went with his vessel and his record; he waits for a free seat.
    if (memberCount_ >= maxSeats_) return PendingResult::None;
    const CrewMember& member = pending_.member;
    AddCrewMember(member.name, member.age, member.pulse, static_cast<int>(member.weight),
                  member.functionCode);
    platform::CopyText(lastReturnedName_, sizeof lastReturnedName_, member.name);
    EndPendingTransfer();
    return PendingResult::Returned;
}

bool CrewManager::PendingRecordThere() const {
    CrewTransferRecord onDisk;
    return ReadTransferRecord(kTransferExchangeFile, onDisk) && SameRecord(onDisk, PendingRecord());
}

PendingResult CrewManager::SettlePendingTransfer() {
    const CrewTransferRecord& sent = pending_.record;
    CrewTransferRecord onDisk;
    const bool read = ReadTransferRecord(kTransferExchangeFile, onDisk);
    const bool recordThere = read && SameRecord(onDisk, sent);
    // A record of another member for a vessel of the same name: a later transfer of a
    // station whose name is alike made that vessel after his went aboard with his record.
    const bool othersVessel = read && !recordThere && std::strcmp(onDisk.mesh, sent.mesh) == 0;

    OBJHANDLE vessel = VesselNamed(pending_.vesselName);
    const bool carriesHim = CarriesHim(vessel, sent);

    if (!recordThere) {
        // His record and his vessel went with him to his receiver.
        if (othersVessel || (!carriesHim && !read)) {
            EndPendingTransfer();
            return PendingResult::Arrived;
        }
        // Nobody can take him without his record; seen so twice, he is not being taken.
        if (carriesHim && !pending_.seenWithoutRecord) {
            pending_.seenWithoutRecord = true;
            return PendingResult::None;
        }
        // Neither his vessel nor his record is left, and the record there is another
        // member's, for another vessel: that tells nothing of him, and no receiver of this
        // module has taken him (it would have said so). He is nowhere else: he comes back.
    }
    // Nobody took him. He waits outside until a seat is free and the record is used up,
    // so that no receiver can take him after he is back.
    if (memberCount_ >= maxSeats_ || (carriesHim && !InboundCandidates::CanNoteTaken()) ||
        (recordThere && platform::RemoveFile(kTransferExchangeFile) != 0)) {
        pending_.waitedSeconds = kTransferReturnSeconds - kRetrySeconds;
        return PendingResult::None;
    }
    const CrewMember& member = pending_.member;
    AddCrewMember(member.name, member.age, member.pulse, static_cast<int>(member.weight),
                  member.functionCode);
    // His vessel stays in the vessel list until the frame ends: the scans pass it over.
    if (carriesHim) {
        oapiDeleteVessel(vessel);
        InboundCandidates::NoteTaken(vessel);
    }
    platform::CopyText(lastReturnedName_, sizeof lastReturnedName_, member.name);
    EndPendingTransfer();
    return PendingResult::Returned;
}

void CrewManager::SavePendingTransfer(FILEHANDLE scn) const {
    if (!pending_.active || !scn) return;
    // A member a receiver took aboard is in its roster. One whose vessel and record are
    // both gone has come aboard elsewhere. (A save comes between frames, when the vessels
    // deleted in a frame are gone.) One handed back is this station's, if not aboard yet.
    if (pending_.taken) return;
    CrewTransferRecord onDisk;
    if (!pending_.handedBack && !VesselNamed(pending_.vesselName) &&
        !ReadTransferRecord(kTransferExchangeFile, onDisk))
        return;
    const CrewMember& member = pending_.member;
    char code[kCrewCodeChars + 1];
    WriteFunctionCode(member.functionCode, code, sizeof code);
    char value[160];
    platform::FormatText(value, sizeof value, "%s %s-%s-%i-%i-%i", pending_.vesselName, code,
                         member.name, static_cast<int>(member.age), static_cast<int>(member.pulse),
                         static_cast<int>(member.weight));
    // The vessel name holds no blank; in the member's part a blank is written as "_".
    SpacesToUnderscores(value + std::strlen(pending_.vesselName) + 1);
    char key[kCrewLineKeyChars + 1];
    platform::CopyText(key, sizeof key, kPendingTransferKey);
    oapiWriteScenario_string(scn, key, value);
}

// "VASKSENT vessel code-name-age-pulse-weight". Reading the line changes no file: the
// record is put back before the first step (RestorePendingRecord).
bool CrewManager::LoadPendingTransferLine(const char* line) {
    if (pending_.active) return false; // one transfer at a time
    const char* p = line + kCrewLineKeyChars;
    while (IsBlank(*p))
        ++p;
    char vesselName[kCrewVesselNameChars + 1];
    size_t n = 0;
    while (p[n] != '\0' && !IsBlank(p[n]) && n < kCrewVesselNameChars) {
        vesselName[n] = p[n];
        ++n;
    }
    vesselName[n] = '\0';
    if (n == 0 || (p[n] != '\0' && !IsBlank(p[n])) ||
        std::strncmp(vesselName, kTransferVesselPrefix, std::strlen(kTransferVesselPrefix)) != 0)
        return false;

    // The member's part reads as a crew line's value.
    char crewLine[kLineChars + 1];
    platform::FormatText(crewLine, sizeof crewLine, "%s%s", kCrewScenarioKey, p + n);
    // A dead member in transfer comes back as he left, unlike a dead one aboard.
    CrewMember member;
    const CrewLineFault fault = ReadCrewLine(crewLine, member);
    if (fault != CrewLineFault::None &&
        !(fault == CrewLineFault::PulseOutOfRange && member.pulse == 0))
        return false;

    BeginPendingTransfer(member, vesselName);
    pending_.recordToRestore = true;
    return true;
}

// A record for another vessel is left alone; the member then comes back when his wait
// is over.
void CrewManager::RestorePendingRecord() {
    if (!pending_.active || !pending_.recordToRestore) return;
    pending_.recordToRestore = false;
    const CrewTransferRecord ours = PendingRecord();
    CrewTransferRecord onDisk;
    const bool read = ReadTransferRecord(kTransferExchangeFile, onDisk);
    if (!read || (std::strcmp(onDisk.mesh, pending_.vesselName) == 0 && !SameRecord(onDisk, ours)))
        WriteTransferRecord(kTransferExchangeFile, ours);
}
