// The vessels this module asked the simulator to delete and that may still be in its
// vessel list: the simulator removes a deleted vessel only at the end of the frame, and
// a vessel deleted from a key lives on through the whole next step. Cargo taken aboard
// or used up must not be found again meanwhile, by this station or another one.
// Module-wide, shared by every station of the module and by its cargo and crew parts.
#pragma once

#include "host/VesselInterface.h"

// Deletes the vessel through the simulator and remembers it until it is gone.
void DeleteVesselOnce(OBJHANDLE vessel);
// True while a vessel deleted through DeleteVesselOnce may still be in the list.
bool IsDeletedThisFrame(OBJHANDLE vessel);
// Forgets every entry (for a fresh start of the module's state in tests).
void ForgetDeletedVessels();
