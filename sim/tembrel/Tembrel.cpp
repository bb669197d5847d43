// The stand-in sound engine: a simulator plug-in that exports the engine's functions
// under their names, plays nothing, and records each call.
//
// Identifiers: each vessel handle gets its own identifier on its first
// "GetVesselSoundID3", counting up from 0 in the order of first asks; asking again for
// the same handle gives the same identifier.
//
// Call log: every call appends one line to "Tembrel_Calls.txt" in the simulator's
// working folder, written as the call with its arguments and the result it answered:
//     GetVesselSoundID3("ISS") = 0
//     LoadVesselWaveTembrel3(0, 50, "Sound\ZAZUROZ\ding.wav", 8) = 1
// A vessel is written by its name (its handle in hex when the host does not know it);
// a null text argument is written as null. The file is created by the first call, so
// its absence means that no call reached the engine.
//
// Besides the engine's functions it exports TembrelLastPlayed() for the host's runner:
// the path of the last wave played (loaded into the slot that was played), or null
// before any.
//
// A build with TEMBREL_WITHOUT_<name> defined leaves that export out.
#include "simapi/SimulatorInterface.h"
#include "platform/Paths.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#define TEMBREL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr const char* kCallLogPath = "Tembrel_Calls.txt";
[[maybe_unused]] constexpr int kVersion = 35; // not used by the variant without the version export

std::vector<OBJHANDLE> gVessels;

// The wave loaded into each identifier's slot, and the last one played.
struct LoadedWave {
    int id, slot;
    std::string path;
};
std::vector<LoadedWave> gWaves;
std::string gLastPlayed;
bool gPlayed = false;

[[maybe_unused]] void Loaded(int id, int slot, const char* path) {
    for (LoadedWave& w : gWaves)
        if (w.id == id && w.slot == slot) {
            w.path = path ? path : "";
            return;
        }
    gWaves.push_back(LoadedWave{id, slot, path ? path : ""});
}

[[maybe_unused]] void Played(int id, int slot) {
    for (const LoadedWave& w : gWaves)
        if (w.id == id && w.slot == slot) {
            gLastPlayed = w.path;
            gPlayed = true;
        }
}

void LogCall(const char* format, ...) __attribute__((format(printf, 1, 2)));

void LogCall(const char* format, ...) {
    FILE* log = platform::OpenFile(kCallLogPath, "a");
    if (!log) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(log, format, args);
    va_end(args);
    std::fputc('\n', log);
    std::fclose(log);
}

// A text argument in quotes, or null. Built by appending: GCC 12 at -O2 and above takes
// `"\"" + std::string(text)`, an insert at the front, for an overlapping copy
// (-Wrestrict) that cannot happen.
[[maybe_unused]] std::string Quoted(const char* text) {
    if (!text) return "null";
    std::string quoted(1, '"');
    quoted.append(text).push_back('"');
    return quoted;
}

[[maybe_unused]] int IdFor(OBJHANDLE vessel) {
    for (size_t i = 0; i < gVessels.size(); ++i)
        if (gVessels[i] == vessel) return static_cast<int>(i);
    gVessels.push_back(vessel);
    return static_cast<int>(gVessels.size() - 1);
}

[[maybe_unused]] bool IsHostVessel(OBJHANDLE vessel) {
    const int count = oapiGetVesselCount();
    for (int i = 0; i < count; ++i)
        if (oapiGetVesselByIndex(i) == vessel) return true;
    return false;
}

} // namespace

#ifndef TEMBREL_WITHOUT_LoadVesselWaveTembrel3
TEMBREL_EXPORT int LoadVesselWaveTembrel3(int id, int slot, const char* path, int kind) {
    Loaded(id, slot, path);
    LogCall("LoadVesselWaveTembrel3(%d, %d, %s, %d) = 1", id, slot, Quoted(path).c_str(), kind);
    return 1;
}
#endif

#ifndef TEMBREL_WITHOUT_PlayVesselWaveTembrel3
TEMBREL_EXPORT int PlayVesselWaveTembrel3(int id, int slot, int loop, int volume, int frequency) {
    Played(id, slot);
    LogCall("PlayVesselWaveTembrel3(%d, %d, %d, %d, %d) = 1", id, slot, loop, volume, frequency);
    return 1;
}
#endif

#ifndef TEMBREL_WITHOUT_PlayVesselExclusiveWaveTembrel3
TEMBREL_EXPORT int PlayVesselExclusiveWaveTembrel3(int id, int slot, int loop, int volume,
                                                   int frequency) {
    Played(id, slot);
    LogCall("PlayVesselExclusiveWaveTembrel3(%d, %d, %d, %d, %d) = 1", id, slot, loop, volume,
            frequency);
    return 1;
}
#endif

#ifndef TEMBREL_WITHOUT_StopVesselWave3
TEMBREL_EXPORT int StopVesselWave3(int id, int slot) {
    LogCall("StopVesselWave3(%d, %d) = 1", id, slot);
    return 1;
}
#endif

#ifndef TEMBREL_WITHOUT_IsPlayingVesselWave3
TEMBREL_EXPORT int IsPlayingVesselWave3(int id, int slot) {
    LogCall("IsPlayingVesselWave3(%d, %d) = 0", id, slot);
    return 0;
}
#endif

#ifndef TEMBREL_WITHOUT_IsPlayingRadioVesselWave
TEMBREL_EXPORT int IsPlayingRadioVesselWave(int id, int slot) {
    LogCall("IsPlayingRadioVesselWave(%d, %d) = 0", id, slot);
    return 0;
}
#endif

#ifndef TEMBREL_WITHOUT_SoundOption3
TEMBREL_EXPORT int SoundOption3(int id, int option, int value) {
    LogCall("SoundOption3(%d, %d, %d) = 1", id, option, value);
    return 1;
}
#endif

#ifndef TEMBREL_WITHOUT_SetFrequency
TEMBREL_EXPORT int SetFrequency(int id, int slot, int frequency) {
    LogCall("SetFrequency(%d, %d, %d) = 1", id, slot, frequency);
    return 1;
}
#endif

#ifndef TEMBREL_WITHOUT_GetVesselSoundID3
TEMBREL_EXPORT int GetVesselSoundID3(OBJHANDLE vessel) {
    const int id = IdFor(vessel);
    if (vessel && IsHostVessel(vessel)) {
        char name[256] = "";
        oapiGetObjectName(vessel, name, sizeof name);
        LogCall("GetVesselSoundID3(\"%s\") = %d", name, id);
    } else {
        LogCall("GetVesselSoundID3(%p) = %d", vessel, id);
    }
    return id;
}
#endif

#ifndef TEMBREL_WITHOUT_ReplaceStockTembrel3
TEMBREL_EXPORT int ReplaceStockTembrel3(int id, const char* path, int number) {
    LogCall("ReplaceStockTembrel3(%d, %s, %d) = 1", id, Quoted(path).c_str(), number);
    return 1;
}
#endif

#ifndef TEMBREL_WITHOUT_GetVersionTembrel3
TEMBREL_EXPORT int GetVersionTembrel3() {
    LogCall("GetVersionTembrel3() = %d", kVersion);
    return kVersion;
}
#endif

TEMBREL_EXPORT const char* TembrelLastPlayed() {
    return gPlayed ? gLastPlayed.c_str() : nullptr;
}
