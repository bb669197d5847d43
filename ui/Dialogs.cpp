// The input dialogs: the add-crew dialog driven from the step and the two consumption
// boxes. Until they are built nothing opens.
#include "station/ShuttlePB.h"

void ShuttlePB::StartAddCrewDialog() {}
void ShuttlePB::AdvanceAddCrewDialog() {}
void ShuttlePB::OpenOxygenBox() {}
void ShuttlePB::OpenFoodBox() {}
