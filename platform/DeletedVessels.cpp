// The module-wide table of vessels deleted and not yet gone. The simulator's clock says
// when they are gone: during a step it reads the step's start, and it moves on only after
// the step's deletions are done. A vessel deleted at simulation time t is therefore
// gone once the clock reads more than t; while the simulation is paused it stays.
#include "platform/DeletedVessels.h"

namespace {

constexpr int kDeletedEntries = 32;

struct DeletedEntry {
    OBJHANDLE vessel;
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

void DeleteVesselOnce(OBJHANDLE vessel) {
    if (!vessel) return;
    const double now = oapiGetSimTime();
    DropGone(now);
    if (!IsDeletedThisFrame(vessel)) {
        // A full table gives up its oldest entry: more deletions in one frame than it
        // holds do not happen with a station's few cargo slots.
        if (gDeletedCount == kDeletedEntries) {
            for (int i = 1; i < gDeletedCount; ++i)
                gDeleted[i - 1] = gDeleted[i];
            --gDeletedCount;
        }
        gDeleted[gDeletedCount++] = DeletedEntry{vessel, now};
    }
    oapiDeleteVessel(vessel);
}

bool IsDeletedThisFrame(OBJHANDLE vessel) {
    if (!vessel || gDeletedCount == 0) return false;
    DropGone(oapiGetSimTime());
    for (int i = 0; i < gDeletedCount; ++i)
        if (gDeleted[i].vessel == vessel) return true;
    return false;
}

void ForgetDeletedVessels() {
    gDeletedCount = 0;
}
