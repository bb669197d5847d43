// The module-wide list of crew vessels for the inbound scans: one walk of the vessel
// list per simulation step, whatever the number of stations.
#include "crew/InboundCandidates.h"

#include "crew/CrewVessel.h"

namespace {

// Whether text begins with prefix, compared character by character: the walk asks it of
// every vessel in the simulation, and a call into the library would cost more than the
// four characters.
bool StartsWith(const char* text, const char* prefix) {
    for (; *prefix; ++text, ++prefix)
        if (*text != *prefix) return false;
    return true;
}

// The vessel's interface when the vessel is a crew vessel, else null. Inline in both
// walks: it is all the walk does per vessel, and a call would be a fifth of it.
inline const VESSEL* CrewVesselInterface(OBJHANDLE handle) {
    const VESSEL* vessel = handle ? oapiGetVesselInterface(handle) : nullptr;
    const char* cls = vessel ? vessel->GetClassName() : nullptr;
    // The first character on its own rejects nearly every vessel in one comparison.
    if (!cls || cls[0] != kCrewVesselClass[0]) return nullptr;
    return StartsWith(cls + 1, kCrewVesselClass + 1) ? vessel : nullptr;
}

OBJHANDLE LastVessel(int vesselCount) {
    return vesselCount > 0 ? oapiGetVesselByIndex(vesselCount - 1) : nullptr;
}

} // namespace

InboundCandidates& InboundCandidates::Shared() {
    static InboundCandidates list;
    return list;
}

const InboundCandidates& InboundCandidates::ForThisStep() {
    InboundCandidates& list = Shared();
    const double now = oapiGetSimTime();
    list.StartStep(now);
    const int vesselCount = static_cast<int>(oapiGetVesselCount());
    // Within a step the list stays right while the vessel list does: the simulator adds
    // a vessel at the end and removes deleted ones only after the step, so a count and a
    // last vessel as before mean the same vessels at the same indices.
    if (!list.valid_ || list.builtAt_ != now || list.builtVessels_ != vesselCount ||
        list.builtLast_ != LastVessel(vesselCount)) {
        list.Build(vesselCount);
        list.builtAt_ = now;
    }
    return list;
}

void InboundCandidates::Forget() {
    Shared().valid_ = false;
}

void InboundCandidates::ForgetAll() {
    InboundCandidates& list = Shared();
    list.valid_ = false;
    list.takenCount_ = 0;
}

void InboundCandidates::StartStep(double simTime) {
    if (takenAt_ == simTime) return;
    takenCount_ = 0;
    takenAt_ = simTime;
}

bool InboundCandidates::CanNoteTaken() {
    InboundCandidates& list = Shared();
    list.StartStep(oapiGetSimTime());
    return list.takenCount_ < kMaxInboundTakenPerStep;
}

bool InboundCandidates::NoteTaken(OBJHANDLE vessel) {
    if (!CanNoteTaken()) return false;
    InboundCandidates& list = Shared();
    list.taken_[list.takenCount_++] = vessel;
    return true;
}

bool InboundCandidates::TakenThisStep(OBJHANDLE vessel) {
    InboundCandidates& list = Shared();
    list.StartStep(oapiGetSimTime());
    return list.IsTaken(vessel);
}

bool InboundCandidates::IsTaken(OBJHANDLE vessel) const {
    for (int k = 0; k < takenCount_; ++k)
        if (taken_[k] == vessel) return true;
    return false;
}

void InboundCandidates::Build(int vesselCount) {
    count_ = 0;
    walkFrom_ = -1;
    for (int i = 0; i < vesselCount; ++i) {
        OBJHANDLE handle = oapiGetVesselByIndex(i);
        const VESSEL* vessel = CrewVesselInterface(handle);
        if (!vessel) continue;
        if (count_ == kMaxInboundCandidates) {
            walkFrom_ = i;
            break;
        }
        entries_[count_++] = Entry{handle, vessel, i};
    }
    valid_ = true;
    builtVessels_ = vesselCount;
    builtLast_ = LastVessel(vesselCount);
}

InboundCandidates::Cursor InboundCandidates::From(int first) const {
    Cursor cursor;
    cursor.list_ = this;
    if (first < 0) first = 0;
    while (cursor.entry_ < count_ && entries_[cursor.entry_].index < first)
        ++cursor.entry_;
    if (walkFrom_ >= 0) {
        cursor.walkIndex_ = first > walkFrom_ ? first : walkFrom_;
        cursor.walkEnd_ = static_cast<int>(oapiGetVesselCount());
    }
    return cursor;
}

bool InboundCandidates::Cursor::Next() {
    while (entry_ < list_->count_) {
        const Entry& entry = list_->entries_[entry_++];
        if (list_->IsTaken(entry.handle)) continue;
        index_ = entry.index;
        handle_ = entry.handle;
        vessel_ = entry.vessel;
        return true;
    }
    // Past a full list, the vessels it could not hold are looked at one by one.
    while (walkIndex_ < walkEnd_) {
        const int i = walkIndex_++;
        OBJHANDLE handle = oapiGetVesselByIndex(i);
        const VESSEL* vessel = CrewVesselInterface(handle);
        if (!vessel || list_->IsTaken(handle)) continue;
        index_ = i;
        handle_ = handle;
        vessel_ = vessel;
        return true;
    }
    return false;
}
