// Crew coming aboard: a crew vessel that floats into the airlock box, or a transfer
// vessel that a docked vessel sent to this station. The station's inbound scan
// (crew/InboundScan.h) finds them; this takes the member it found aboard.
#include "crew/CrewLine.h"
#include "crew/CrewManager.h"
#include "crew/CrewTransferRecord.h"
#include "crew/CrewVessel.h"
#include "crew/InboundCandidates.h"
#include "crew/InboundScan.h"
#include "crew/WaitingTransfers.h"

#include "platform/BoundedText.h"
#include "platform/Paths.h"

#include <cstring>

namespace {

constexpr size_t kInboundTextChars = 32; // what follows the prefix: code, "-", name

// Whether the scan found a vessel to take aboard or to report.
bool FoundVessel(ScanResult found) {
    return found == ScanResult::AirlockEntry || found == ScanResult::Transfer ||
           found == ScanResult::TransferUnread;
}

} // namespace

InboundResult CrewManager::ProcessInboundCrew() {
    if (!Ready()) return InboundResult::NotReady;
    if (!airlockOpen_) return InboundResult::None;
    ScanResult found = inbound_.Detect(airlock_);
    // A vessel the roster refuses stays outside, and the scan goes on behind it, so that
    // it holds back no one else.
    while (FoundVessel(found)) {
        if (found == ScanResult::TransferUnread) return InboundResult::TransferUnread;
        const InboundResult taken = TakeInboundAboard(found);
        if (taken != InboundResult::None) return taken;
        found = inbound_.ScanFrom(airlock_, inbound_.foundIndex + 1);
    }
    return InboundResult::None;
}

InboundResult CrewManager::TakeInboundAboard(ScanResult found) {
    // After the prefix: "code-name", or the name alone.
    char text[kInboundTextChars + 1];
    const size_t nameLength = platform::BoundedLength(inbound_.memberName, kInboundNameChars + 1);
    platform::CopyText(
        text, sizeof text,
        nameLength > kCrewVesselPrefixChars ? inbound_.memberName + kCrewVesselPrefixChars : "",
        kInboundTextChars);
    char code[kInboundTextChars + 1] = "";
    char name[kCrewNameChars + 1];
    if (char* dash = std::strchr(text, '-')) {
        *dash = '\0';
        platform::CopyText(code, sizeof code, text);
        platform::CopyText(name, sizeof name, dash + 1, kCrewNameChars);
    } else {
        platform::CopyText(name, sizeof name, text, kCrewNameChars);
    }

    OBJHANDLE vessel = inbound_.foundVessel;
    if (!vessel) return InboundResult::None;

    // The vessel stays in the vessel list until the frame ends, and every other scan of
    // this step must pass it over; without room to note that, it waits a step.
    if (!InboundCandidates::CanNoteTaken()) return InboundResult::None;
    // The record is used up before the member comes aboard, and he comes aboard only when
    // it is: a record left behind would let his sender take him back as well.
    const bool transfer = found == ScanResult::Transfer;
    if (transfer && (name[0] == '\0' || memberCount_ >= maxSeats_ ||
                     platform::RemoveFile(kTransferExchangeFile) != 0))
        return InboundResult::None;
    // The member is added before his vessel goes, so that a refusal leaves him outside
    // rather than nowhere.
    if (!AddCrewMember(name, inbound_.memberAge, inbound_.memberPulse, inbound_.memberWeight, code))
        return InboundResult::None;
    // His sender, when a station of this module, knows at once; he is ours for good once
    // this frame ends with the station still there (~CrewManager).
    if (transfer) {
        if (PendingTransfer* sender =
                WaitingTransfers::Find(inbound_.foundName, inbound_.foundRecord)) {
            sender->taken = true;
            sender->takenBy = this;
            sender->takenAt = oapiGetSimTime();
        }
    }
    // The user may have been flying the crew vessel that came in through the airlock.
    if (found == ScanResult::AirlockEntry) oapiSetFocusObject(airlock_.stationHandle);
    oapiDeleteVessel(vessel);
    InboundCandidates::NoteTaken(vessel);
    inbound_.foundVessel = nullptr;

    // The name as the roster keeps it, so that the queries by name find the member.
    platform::CopyText(lastEnteredName_, sizeof lastEnteredName_, name);
    SanitizeCrewName(lastEnteredName_);
    lastEnteredIndex_ = memberCount_ - 1; // AddCrewMember put him last
    return transfer ? InboundResult::Transferred : InboundResult::Entered;
}
