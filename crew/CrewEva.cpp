// A member leaving the station: EVA through the airlock, or transfer to the vessel
// docked at the active port. Neither is available yet; every request is refused as a
// crew system error and the roster stays as it is.
#include "crew/CrewManager.h"

int CrewManager::EvaCrewMember(const char*) {
    return CrewSystemError;
}
