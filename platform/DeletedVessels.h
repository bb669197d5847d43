// The vessels this module asked the simulator to delete and that may still be in its
// vessel list: the simulator removes a deleted vessel only at the end of the frame (after
// the frame's clbkPostStep loop), and a vessel deleted from a key lives on through the
// whole next step. A cargo vessel taken aboard or used up must not be found again
// meanwhile, by this station or another one. Module-wide, shared by every station of the
// module. (In platform/ as plain data, so that any module part may use it; the host links
// platform/ too.)
//
// The table counts frames by the stations' own clbkPreStep calls, not by a clock: a
// station called a second time begins a new frame, and every vessel noted before the
// frame that has just ended is gone. A vessel noted in frame n is therefore held through
// frame n + 1 and let go when frame n + 2 begins; one deleted in a key handler, after the
// end of frame n, leaves at the end of frame n + 1. While the simulation is paused no
// frame is counted and the entries stay. When the last station leaves (the simulator
// ends the scenario, or deletes the last station), every vessel it deleted is gone with
// it and the table starts empty for the next scenario.
//
// The table holds kDeletedVesselEntries entries and never drops one that may still be
// listed: when it is full, nothing more may be deleted until a frame lets entries go.
#pragma once

#include <cstdint>

namespace platform {

constexpr int kDeletedVesselEntries = 512;

// One station's part in the table, a member of what deletes vessels for it: its frame
// mark, and its share in keeping the entries (the last share to go empties the table).
class DeletedVesselsUser {
  public:
    DeletedVesselsUser();
    ~DeletedVesselsUser();
    DeletedVesselsUser(const DeletedVesselsUser&) = delete;
    DeletedVesselsUser& operator=(const DeletedVesselsUser&) = delete;
    // The mark goes over; the share stays with each object.
    DeletedVesselsUser& operator=(DeletedVesselsUser&& other) noexcept;

    // At the start of the station's clbkPreStep, every step.
    void StepBegins();

  private:
    std::uint64_t lastFrame_ = 0; // 0: not stepped yet
};

// True when one more vessel may be noted: the caller deletes a vessel only then.
bool HasRoomForDeletedVessel();
// Remembers a vessel just handed to oapiDeleteVessel; false (and not remembered) when the
// table is full, which HasRoomForDeletedVessel told beforehand.
bool NoteDeletedVessel(const void* vessel);
// True while a vessel noted as deleted may still be in the simulator's list.
bool IsDeletedVessel(const void* vessel);
// Forgets every entry (for a fresh start of the module's state in tests).
void ForgetDeletedVessels();

} // namespace platform
