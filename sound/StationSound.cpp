// The station's sounds: stock sound replacements, engine options, the message sound.
#include "sound/StationSound.h"

#include "platform/BoundedText.h"
#include "sound/SoundLink.h"

namespace {

struct StockReplacement {
    const char* path;
    int stockSound;
};

// The air conditioning and the nine cabin ambiances are played by the engine itself;
// the station only gives it its own files for them. The paths are literals, which live
// as long as the module: the engine may keep them.
#define STOCK(file, sound)                                                                         \
    { STATION_SOUND_FOLDER file, sound }
constexpr StockReplacement kStockReplacements[] = {
    STOCK("aircond.wav", 14),   STOCK("ambiance1.wav", 15), STOCK("ambiance2.wav", 16),
    STOCK("ambiance3.wav", 17), STOCK("ambiance4.wav", 18), STOCK("ambiance5.wav", 19),
    STOCK("ambiance6.wav", 20), STOCK("ambiance7.wav", 21), STOCK("ambiance8.wav", 22),
    STOCK("ambiance9.wav", 23),
};
#undef STOCK

struct EngineOption {
    int option;
    int value;
};

constexpr EngineOption kEngineOptions[] = {
    {14, 1}, {3, 0}, {1, 0}, {9, 0}, {12, 0}, {16, 0}, {17, 0}, {8, 0},
};

// Message sounds go round three slots so that a new message does not cut off the
// sound of the one just before it.
constexpr int kMessageSlotFirst = 50;
constexpr int kMessageSlotLast = 52;
constexpr int kMessageWaveKind = 8;
constexpr int kMessageLoop = 0;
constexpr int kMessageVolume = 255;
constexpr int kMessageFrequency = 0;
constexpr size_t kWavePathChars = 199;

} // namespace

void StationSound::Connect(OBJHANDLE vessel) {
    id_ = ConnectSound(vessel);
    if (id_ < 0) return;
    RegisterStockSounds();
}

void StationSound::RegisterStockSounds() {
    for (const StockReplacement& replacement : kStockReplacements)
        ReplaceStockSound(id_, replacement.path, replacement.stockSound);
    for (const EngineOption& setting : kEngineOptions)
        SetSoundOption(id_, setting.option, setting.value);
}

void StationSound::Play(const char* fileName) {
    if (id_ < 0) return;
    // Any value outside the slots, as at construction, starts again at the first.
    slotCounter_ = slotCounter_ >= kMessageSlotFirst && slotCounter_ < kMessageSlotLast
                       ? slotCounter_ + 1
                       : kMessageSlotFirst;
    char path[kWavePathChars + 1];
    platform::FormatText(path, sizeof path, "%s%s", kSoundFolder, fileName);
    LoadWave(id_, slotCounter_, path, kMessageWaveKind);
    PlayWave(id_, slotCounter_, kMessageLoop, kMessageVolume, kMessageFrequency);
}
