// Taking a cargo vessel floating near the station aboard. Until it is built no cargo
// vessel is found, so nothing is grappled.
#include "cargo/CargoManager.h"

OBJHANDLE CargoManager::FindClosestCargo(CargoCandidate*, const char*) {
    return nullptr;
}

int CargoManager::GrappleCargo(int) {
    return -2;
}
