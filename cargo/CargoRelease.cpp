// Releasing a cargo aboard as a vessel of its own. Until it is built nothing is released.
#include "cargo/CargoManager.h"

int CargoManager::ReleaseCargo(int) {
    return 0;
}
