// The transfers that the stations of this module wait on, module-wide: a receiver of the
// module tells the sender at once that it has taken his member aboard (and takes that
// back when it leaves the simulation in the same frame), and no station writes a transfer
// record over one whose sender still waits for it. Each entry is a sender's own
// PendingTransfer, listed while it is active; the senders list and unlist them.
#pragma once

#include "crew/PendingTransfer.h"

// Senders listed at once; a transfer of a sender beyond them waits unlisted, known to
// receivers only by its record and vessel, as every transfer was before the list.
constexpr int kMaxWaitingTransfers = 100;

namespace WaitingTransfers {

// False when the list is full.
bool Add(PendingTransfer* transfer);
void Remove(const PendingTransfer* transfer);
// The listed transfer, not yet taken, that this record and transfer vessel belong to.
PendingTransfer* Find(const char* vesselName, const CrewTransferRecord& record);
// Whether a listed sender still waits for this record (no station has taken it).
bool Waits(const CrewTransferRecord& record);
// A station's crew manager leaves the simulation: the members it took aboard in this
// very step (the simulation time not past takenAt) go back to their senders.
void ReceiverGone(const void* receiver);

// Every listed transfer, for a walk that settles them.
int Count();
PendingTransfer* At(int index);
// Forgets every entry (for a fresh start of the module's state in tests).
void ForgetAll();

} // namespace WaitingTransfers
