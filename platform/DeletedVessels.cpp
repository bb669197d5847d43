// The module-wide table of vessels deleted and not yet gone.
#include "platform/DeletedVessels.h"

namespace platform {

namespace {

struct DeletedEntry {
    const void* vessel;
    std::uint64_t frame; // the frame it was noted in
};

DeletedEntry gDeleted[kDeletedVesselEntries];
int gDeletedCount = 0;
// Frames counted from 1, so that a station's mark of 0 means "not stepped yet".
std::uint64_t gFrame = 1;
int gUsers = 0;

// An entry of frame f is held while frame f + 1 runs: a key handler's deletion after the
// end of frame f is carried out only at the end of frame f + 1.
bool MayBeListed(const DeletedEntry& entry) {
    return gFrame <= entry.frame + 1;
}

void DropGone() {
    int kept = 0;
    for (int i = 0; i < gDeletedCount; ++i)
        if (MayBeListed(gDeleted[i])) gDeleted[kept++] = gDeleted[i];
    gDeletedCount = kept;
}

} // namespace

DeletedVesselsUser::DeletedVesselsUser() {
    ++gUsers;
}

DeletedVesselsUser::~DeletedVesselsUser() {
    if (--gUsers == 0) ForgetDeletedVessels();
}

DeletedVesselsUser& DeletedVesselsUser::operator=(DeletedVesselsUser&& other) noexcept {
    lastFrame_ = other.lastFrame_;
    return *this;
}

void DeletedVesselsUser::StepBegins() {
    // Each station steps once a frame: stepping again, it is in the next one.
    if (lastFrame_ == gFrame) {
        ++gFrame;
        DropGone();
    }
    lastFrame_ = gFrame;
}

bool HasRoomForDeletedVessel() {
    return gDeletedCount < kDeletedVesselEntries;
}

bool NoteDeletedVessel(const void* vessel) {
    if (!vessel) return true;
    for (int i = 0; i < gDeletedCount; ++i) {
        if (gDeleted[i].vessel != vessel) continue;
        gDeleted[i].frame = gFrame;
        return true;
    }
    if (!HasRoomForDeletedVessel()) return false;
    gDeleted[gDeletedCount++] = DeletedEntry{vessel, gFrame};
    return true;
}

bool IsDeletedVessel(const void* vessel) {
    if (!vessel) return false;
    for (int i = 0; i < gDeletedCount; ++i)
        if (gDeleted[i].vessel == vessel) return true;
    return false;
}

void ForgetDeletedVessels() {
    gDeletedCount = 0;
}

} // namespace platform
