// Crew coming aboard through the airlock or by transfer from a docked vessel. The scan
// for crew vessels is not available yet, so nobody comes aboard.
#include "crew/CrewManager.h"

int CrewManager::ProcessInboundCrew() {
    if (!Ready()) return InboundNotReady;
    return InboundNone;
}
