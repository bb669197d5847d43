// Connection to the sound engine plug-in, shared by all stations of the module: the
// engine's function table, the connection log and the four call wrappers.
#pragma once

#include "host/OrbiterAPI.h"

// Sound identifier for the station's vessel, or -1 when there is no engine.
int ConnectSound(OBJHANDLE vessel);
void LogSoundError(const char* message, const char* detail);

int ReplaceStockSound(int id, const char* path, int number);
int LoadWave(int id, int slot, const char* path, int kind);
int PlayWave(int id, int slot, int loop, int volume, int frequency);
int SetSoundOption(int id, int option, int value);
