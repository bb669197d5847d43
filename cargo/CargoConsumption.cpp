// Using up cargo by its content. Until it is built no cargo is drained.
#include "cargo/CargoManager.h"

double CargoManager::TakeFromClosestCargo(const char*, double) {
    return -1.0;
}
double CargoManager::ConsumeCargo(const char*, double) {
    return -1.0;
}
double CargoManager::ConsumeFuelCargo(double) {
    return -1.0;
}
double CargoManager::ConsumeOxygenCargo(double) {
    return -1.0;
}
