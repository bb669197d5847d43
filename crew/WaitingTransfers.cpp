// The module-wide list of the transfers that this module's stations wait on.
#include "crew/WaitingTransfers.h"

#include "simapi/VesselInterface.h"

#include <cstring>

namespace {

PendingTransfer* gWaiting[kMaxWaitingTransfers];
int gCount = 0;

bool SameRecord(const CrewTransferRecord& a, const CrewTransferRecord& b) {
    return std::strcmp(a.name, b.name) == 0 && std::strcmp(a.mesh, b.mesh) == 0 && a.age == b.age &&
           a.pulse == b.pulse && a.weight == b.weight;
}

bool Open(const PendingTransfer* t) {
    return t->active && !t->taken && !t->handedBack;
}

} // namespace

namespace WaitingTransfers {

bool Add(PendingTransfer* transfer) {
    for (int i = 0; i < gCount; ++i)
        if (gWaiting[i] == transfer) return true;
    if (gCount == kMaxWaitingTransfers) return false;
    gWaiting[gCount++] = transfer;
    return true;
}

void Remove(const PendingTransfer* transfer) {
    for (int i = 0; i < gCount; ++i)
        if (gWaiting[i] == transfer) {
            gWaiting[i] = gWaiting[--gCount];
            return;
        }
}

PendingTransfer* Find(const char* vesselName, const CrewTransferRecord& record) {
    for (int i = 0; i < gCount; ++i) {
        PendingTransfer* t = gWaiting[i];
        if (Open(t) && std::strcmp(t->vesselName, vesselName) == 0 && SameRecord(t->record, record))
            return t;
    }
    return nullptr;
}

bool Waits(const CrewTransferRecord& record) {
    for (int i = 0; i < gCount; ++i)
        if (Open(gWaiting[i]) && SameRecord(gWaiting[i]->record, record)) return true;
    return false;
}

void ReceiverGone(const void* receiver) {
    for (int i = 0; i < gCount; ++i) {
        PendingTransfer* t = gWaiting[i];
        if (!t->taken || t->takenBy != receiver) continue;
        t->takenBy = nullptr;
        const double now = oapiGetSimTime();
        // Gone at the end of the frame it took him in: he went with it, so he comes back.
        if (!(now > t->takenAt)) {
            t->taken = false;
            t->handedBack = true;
        }
    }
}

int Count() {
    return gCount;
}

PendingTransfer* At(int index) {
    return index >= 0 && index < gCount ? gWaiting[index] : nullptr;
}

void ForgetAll() {
    gCount = 0;
}

} // namespace WaitingTransfers
