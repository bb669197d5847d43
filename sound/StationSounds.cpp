// The station's sounds: stock sound replacements, engine options, the message sound.
#include "station/ShuttlePB.h"

#include "platform/BoundedText.h"
#include "sound/SoundLink.h"

namespace {

struct StockReplacement {
    const char* path;
    int stockSound;
};

// The air conditioning and the nine cabin ambiances are played by the engine itself;
// the station only gives it its own files for them.
constexpr StockReplacement kStockReplacements[] = {
    {"Sound\\ZAZUROZ\\aircond.wav", 14},   {"Sound\\ZAZUROZ\\ambiance1.wav", 15},
    {"Sound\\ZAZUROZ\\ambiance2.wav", 16}, {"Sound\\ZAZUROZ\\ambiance3.wav", 17},
    {"Sound\\ZAZUROZ\\ambiance4.wav", 18}, {"Sound\\ZAZUROZ\\ambiance5.wav", 19},
    {"Sound\\ZAZUROZ\\ambiance6.wav", 20}, {"Sound\\ZAZUROZ\\ambiance7.wav", 21},
    {"Sound\\ZAZUROZ\\ambiance8.wav", 22}, {"Sound\\ZAZUROZ\\ambiance9.wav", 23},
};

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

void ShuttlePB::RegisterStationSounds() {
    for (const StockReplacement& r : kStockReplacements)
        ReplaceStockSound(soundId, r.path, r.stockSound);
    for (const EngineOption& o : kEngineOptions)
        SetSoundOption(soundId, o.option, o.value);
}

void ShuttlePB::PlayStationWave(const char* name) {
    if (soundId < 0) return;
    // Any value outside the slots, as at construction, starts again at the first.
    soundSlotCounter = soundSlotCounter >= kMessageSlotFirst && soundSlotCounter < kMessageSlotLast
                           ? soundSlotCounter + 1
                           : kMessageSlotFirst;
    char path[kWavePathChars + 1];
    platform::FormatText(path, sizeof path, "Sound\\ZAZUROZ\\%s", name);
    LoadWave(soundId, soundSlotCounter, path, kMessageWaveKind);
    PlayWave(soundId, soundSlotCounter, kMessageLoop, kMessageVolume, kMessageFrequency);
}
