// The station's sounds: stock sound replacements, engine options, the message sound.
#include "station/ShuttlePB.h"

void ShuttlePB::RegisterStationSounds() {}
void ShuttlePB::PlayStationWave(const char*) {}
