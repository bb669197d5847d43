// The crew's lines in the station's scenario block: one "VASKCREW" item per member,
// valued code-name-age-pulse-weight with every space written as "_" (crew/CrewLine.h
// reads and writes the fields), and the line of a member in transfer.
#include "crew/CrewLine.h"
#include "crew/CrewManager.h"

#include "platform/BoundedText.h"

#include <cstring>

int CrewManager::SaveCrewToScenario(FILEHANDLE scn) const {
    if (!Ready() || !scn) return 0;
    // A member in transfer is the sender's until he is aboard elsewhere.
    SavePendingTransfer(scn);
    if (memberCount_ <= 0) return 0;
    char key[kCrewLineKeyChars + 1];
    platform::CopyText(key, sizeof key, kCrewScenarioKey);
    for (int i = 0; i < memberCount_; ++i) {
        const CrewMember& member = members_[i];
        char code[kCrewCodeChars + 1];
        WriteFunctionCode(member.functionCode, code, sizeof code);

        char value[128];
        platform::FormatText(value, sizeof value, "%s-%s-%i-%i-%i", code, member.name,
                             static_cast<int>(member.age), static_cast<int>(member.pulse),
                             static_cast<int>(member.weight));
        SpacesToUnderscores(value);
        oapiWriteScenario_string(scn, key, value);
    }
    return 1;
}

namespace {

bool IsPendingTransferLine(const char* line) {
    return line && platform::CompareNoCase(line, kPendingTransferKey, kCrewLineKeyChars) == 0;
}

} // namespace

bool CrewManager::IsCrewLine(const char* line) {
    return line && (platform::CompareNoCase(line, kCrewScenarioKey, kCrewLineKeyChars) == 0 ||
                    IsPendingTransferLine(line));
}

int CrewManager::LoadCrewFromScenarioLine(const char* line, CrewLineReport* report) {
    if (report) *report = CrewLineReport{};
    const bool crewKey = IsCrewLine(line);
    auto decline = [&](CrewLineFault fault) {
        if (report) report->fault = crewKey ? fault : CrewLineFault::NotCrewLine;
        return 0;
    };
    if (!Ready() || !line) return decline(CrewLineFault::NotReady);
    if (loadPending_) {
        // The first line of the block replaces whatever the roster held.
        ShiftEmptyMass(-crewMass_);
        ClearRoster();
        loadPending_ = false;
        PublishSeats();
    }
    // A member in transfer takes no seat here.
    if (IsPendingTransferLine(line))
        return LoadPendingTransferLine(line) ? 1 : decline(CrewLineFault::NotPendingTransfer);
    if (memberCount_ >= maxSeats_) return decline(CrewLineFault::RosterFull);
    if (!crewKey) return decline(CrewLineFault::NotCrewLine);

    CrewMember& member = members_[memberCount_];
    if (ReadCrewLine(line, member, report) != CrewLineFault::None) {
        member = CrewMember{};
        return 0;
    }
    ShiftEmptyMass(member.weight);
    ++memberCount_;
    airlock_.PublishFreeSeats(maxSeats_ - memberCount_);
    return 1;
}
