// Food and oxygen consumption, the low-reserve warnings, crew death and the crash check.
// Until life support is built nothing is consumed.
#include "station/ShuttlePB.h"

void ShuttlePB::StepLifeSupport(double, double) {}
void ShuttlePB::CheckCrash() {}
void ShuttlePB::SetConsumptionMonths(Reserve, double) {}
