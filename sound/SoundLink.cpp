// Sound engine connection. Until it is built there is never an engine.
#include "sound/SoundLink.h"

int ConnectSound(OBJHANDLE) { return -1; }
void LogSoundError(const char*, const char*) {}
int ReplaceStockSound(int, const char*, int) { return 0; }
int LoadWave(int, int, const char*, int) { return 0; }
int PlayWave(int, int, int, int, int) { return 0; }
int SetSoundOption(int, int, int) { return 0; }
