// The vessels this module asked the simulator to delete and that may still be in its
// vessel list: the simulator removes a deleted vessel only at the end of the frame, and
// a vessel deleted from a key lives on through the whole next step. A cargo vessel
// taken aboard or used up must not be found again meanwhile, by this station or another
// one. Module-wide, shared by every station of the module. (In platform/ as plain data,
// so that any module part may use it; the host links platform/ too.)
//
// The simulator's clock says when such a vessel is gone: during a step it reads the
// step's start, and it moves on only after the step's deletions are done. A vessel
// deleted at simulation time t is therefore gone once the clock reads more than t;
// while the simulation is paused it stays. The callers read the clock
// (oapiGetSimTime) and pass it in.
#pragma once

namespace platform {

// Remembers a vessel just handed to oapiDeleteVessel at simulation time `simTime`.
void NoteDeletedVessel(const void* vessel, double simTime);
// True while a vessel noted as deleted may still be in the simulator's list.
bool IsDeletedVessel(const void* vessel, double simTime);
// Forgets every entry (for a fresh start of the module's state in tests).
void ForgetDeletedVessels();

} // namespace platform
