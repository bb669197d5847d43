// Sound engine connection: binding the already-loaded engine by name, the connection
// log "Tembrel_Log.txt", and the wrappers that guard every call into the engine.
#include "sound/SoundLink.h"

#include "platform/Paths.h"

#include <cstdio>

const char* const kSoundFunctionNames[kSoundFunctionCount] = {
    "LoadVesselWaveTembrel3", "PlayVesselWaveTembrel3", "PlayVesselExclusiveWaveTembrel3",
    "StopVesselWave3",        "IsPlayingVesselWave3",   "IsPlayingRadioVesselWave",
    "SoundOption3",           "SetFrequency",           "GetVesselSoundID3",
    "ReplaceStockTembrel3",   "GetVersionTembrel3",
};

namespace {

typedef int (*LoadWaveFunc)(int id, int slot, const char* path, int kind);
typedef int (*PlayWaveFunc)(int id, int slot, int loop, int volume, int frequency);
typedef int (*SoundOptionFunc)(int id, int option, int value);
typedef int (*GetSoundIdFunc)(OBJHANDLE vessel);
typedef int (*ReplaceStockFunc)(int id, const char* path, int number);

SoundLink gSoundLink = {};

// Every function except the identifier query and the version must be there; the
// identifier query is checked on its own because only older engines lack it.
constexpr SoundFunction kRequiredFunctions[] = {
    SoundLoadVesselWave,
    SoundPlayVesselWave,
    SoundStopVesselWave,
    SoundIsPlayingVesselWave,
    SoundIsPlayingRadioVesselWave,
    SoundPlayVesselExclusiveWave,
    SoundOption,
    SoundSetFrequency,
    SoundReplaceStock,
};

constexpr const char* kLogHeader = "Tembrel Log Started\n"
                                   "*****************************\n"
                                   "\n";
constexpr const char* kLogEntryRule = "--------------------------------------\n";

// Negative values wrap to large unsigned ones and so fail every range.
bool InRange(int value, unsigned first, unsigned last) {
    const unsigned u = static_cast<unsigned>(value);
    return u >= first && u <= last;
}

bool ValidId(int id) {
    return static_cast<unsigned>(id) < kSoundIdCount;
}

template <typename Func> Func Bound(SoundFunction f) {
    // Through void (*)(), which converts to every function type without a warning:
    // Windows declares FARPROC with a calling convention of its own.
    return reinterpret_cast<Func>(reinterpret_cast<void (*)()>(gSoundLink.functions[f]));
}

int Fail(const char* message) {
    LogSoundError(message, "");
    return -1;
}

} // namespace

const SoundLink& GetSoundLink() {
    return gSoundLink;
}

void ResetSoundLink() {
    gSoundLink = SoundLink{};
}

int ConnectSound(OBJHANDLE vessel) {
    if (!vessel)
        return Fail("ERR01= Vessel->ConnectToTembrelDLL3: A vessel passed a NULL handle to this "
                    "function");
    gSoundLink.engine = GetModuleHandleA(kSoundEngineModule);
    if (!gSoundLink.engine) {
        // Functions of an engine that is no longer loaded must not stay callable.
        for (FARPROC& f : gSoundLink.functions)
            f = nullptr;
        return Fail("ERR01= Vessel->ConnectToTembrelDLL3: Unable to connect to Tembrel 3.5 - not "
                    "installed or activated");
    }
    for (int f = 0; f < kSoundFunctionCount; ++f)
        gSoundLink.functions[f] = GetProcAddress(gSoundLink.engine, kSoundFunctionNames[f]);
    for (SoundFunction f : kRequiredFunctions)
        if (!gSoundLink.functions[f])
            return Fail(
                "ERR02= ConnectToTembrelDLL3: Unable to find routines missing Tembrel3.5 ?");
    if (!gSoundLink.functions[SoundGetVesselSoundId])
        return Fail("ERR03= unable to connect to GetMyID, Older Tembrel.dll ?");
    return Bound<GetSoundIdFunc>(SoundGetVesselSoundId)(vessel);
}

void LogSoundError(const char* message, const char* detail) {
    if (gSoundLink.logEntries > kSoundLogLastEntry) return;
    FILE* log = platform::OpenFile(kSoundLogPath, "r+t");
    if (!log) {
        log = platform::OpenFile(kSoundLogPath, "w+t");
        if (!log) return;
        std::fputs(kLogHeader, log);
    }
    std::fclose(log);

    log = platform::OpenFile(kSoundLogPath, "a+t");
    if (!log) return;
    std::fputs(kLogEntryRule, log);
    const char* const lines[] = {message, detail};
    for (const char* text : lines) {
        if (!text) continue;
        std::fputs(text, log);
        std::fputc('\n', log);
    }
    ++gSoundLink.logEntries;
    std::fclose(log);
}

int ReplaceStockSound(int id, const char* path, int number) {
    ReplaceStockFunc f = Bound<ReplaceStockFunc>(SoundReplaceStock);
    if (!f || !ValidId(id) || !path) return 0;
    return f(id, path, number);
}

int LoadWave(int id, int slot, const char* path, int kind) {
    LoadWaveFunc f = Bound<LoadWaveFunc>(SoundLoadVesselWave);
    if (!f || !ValidId(id) || !InRange(slot, kSoundSlotFirst, kSoundSlotLast)) return 0;
    return f(id, slot, path, kind);
}

int PlayWave(int id, int slot, int loop, int volume, int frequency) {
    PlayWaveFunc f = Bound<PlayWaveFunc>(SoundPlayVesselWave);
    if (!f || !ValidId(id) || !InRange(slot, kSoundSlotFirst, kSoundSlotLast)) return 0;
    return f(id, slot, loop, volume, frequency);
}

int SetSoundOption(int id, int option, int value) {
    SoundOptionFunc f = Bound<SoundOptionFunc>(SoundOption);
    if (!f || !InRange(option, kSoundOptionFirst, kSoundOptionLast) || !ValidId(id)) return 0;
    return f(id, option, value);
}
