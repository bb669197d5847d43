// Refilling oxygen, food and propellant from cargo. Until it is built nothing is refilled.
#include "station/ShuttlePB.h"

void ShuttlePB::RefillOxygen() {}
void ShuttlePB::RefillFood() {}
void ShuttlePB::RefillFuel() {}
