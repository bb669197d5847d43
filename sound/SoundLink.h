// Connection to the sound engine plug-in, shared by all stations of the module: the
// engine's function table, the connection log and the four call wrappers.
#pragma once

#include "simapi/SimulatorInterface.h"
#include "platform/Modules.h"

#include <cstdint>

// The engine is a plug-in that the simulator loads; the station only looks it up.
constexpr const char* kSoundEngineModule = "Tembrel.dll";
constexpr const char* kSoundLogPath = "Tembrel_Log.txt";
// The counter stops the log once it is above this value, so at most 101 entries are
// written while the module is loaded.
constexpr int32_t kSoundLogLastEntry = 100;

// The engine's limits: identifiers 0..59, wave slots 1..60, options 1..17.
constexpr unsigned kSoundIdCount = 60;
constexpr unsigned kSoundSlotFirst = 1;
constexpr unsigned kSoundSlotLast = 60;
constexpr unsigned kSoundOptionFirst = 1;
constexpr unsigned kSoundOptionLast = 17;

// The engine's exported functions, in the order they are looked up.
enum SoundFunction {
    SoundLoadVesselWave,
    SoundPlayVesselWave,
    SoundPlayVesselExclusiveWave,
    SoundStopVesselWave,
    SoundIsPlayingVesselWave,
    SoundIsPlayingRadioVesselWave,
    SoundOption,
    SoundSetFrequency,
    SoundGetVesselSoundId,
    SoundReplaceStock,
    SoundGetVersion,
    kSoundFunctionCount
};

// Exported name of each function, indexed by SoundFunction.
extern const char* const kSoundFunctionNames[kSoundFunctionCount];

struct SoundLink {
    HMODULE engine;
    // Null where the engine lacks the name. Kept after a failed connection; stations
    // that failed never use it because their identifier is negative.
    FARPROC functions[kSoundFunctionCount];
    int32_t logEntries;
};

// The module-wide binding, for reading.
const SoundLink& GetSoundLink();
// Forgets the engine and the count of log entries, as in a freshly loaded module.
void ResetSoundLink();

// Sound identifier for the station's vessel, or -1 when there is no engine.
int ConnectSound(OBJHANDLE vessel);
void LogSoundError(const char* message, const char* detail);

int ReplaceStockSound(int id, const char* path, int number);
int LoadWave(int id, int slot, const char* path, int kind);
int PlayWave(int id, int slot, int loop, int volume, int frequency);
int SetSoundOption(int id, int option, int value);
