// The module-wide table of vessels deleted and not yet gone.
#include "platform/DeletedVessels.h"

namespace platform {

namespace {

constexpr int kDeletedEntries = 32;

struct DeletedEntry {
    const void* vessel;
    double simTime;
};

DeletedEntry gDeleted[kDeletedEntries];
int gDeletedCount = 0;

// Drops the entries whose vessel is gone.
void DropGone(double now) {
    int kept = 0;
    for (int i = 0; i < gDeletedCount; ++i)
        if (!(now > gDeleted[i].simTime)) gDeleted[kept++] = gDeleted[i];
    gDeletedCount = kept;
}

} // namespace

void NoteDeletedVessel(const void* vessel, double simTime) {
    if (!vessel || IsDeletedVessel(vessel, simTime)) return;
    // A full table gives up its oldest entry: more deletions in one frame than it holds
    // do not come from a station's few cargo slots and crew.
    if (gDeletedCount == kDeletedEntries) {
        for (int i = 1; i < gDeletedCount; ++i)
            gDeleted[i - 1] = gDeleted[i];
        --gDeletedCount;
    }
    gDeleted[gDeletedCount++] = DeletedEntry{vessel, simTime};
}

bool IsDeletedVessel(const void* vessel, double simTime) {
    if (!vessel || gDeletedCount == 0) return false;
    DropGone(simTime);
    for (int i = 0; i < gDeletedCount; ++i)
        if (gDeleted[i].vessel == vessel) return true;
    return false;
}

void ForgetDeletedVessels() {
    gDeletedCount = 0;
}

} // namespace platform
